#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "ui/view_kit.h"

namespace thornvale {

class GameApp;

// The client's services on the real content, with no launch, login or server: enough to open a
// view. A test fails on every logged error that it leaves in `errors`.
class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(int width = 1920, int height = 1080);
  ~UiTest() override;

  void Frames(int count = 1) { runtime.StepFrames(count); }
  // Starts the services and the data modules as a download's end does, and steps frames until
  // every module is set up and loaded: they are spread over frames, more as there are more.
  void StartDataModules();
  void Wait(float seconds);
  // Through hit testing, so that whatever covers the place takes the tap.
  void Tap(Vec2 screenPoint);
  void Tap(Handle<Node> node);
  // Saves the screen as NAME.png in the folder that THORNVALE_SHOTS names, if it is set.
  void Picture(const std::string& name);

  std::vector<std::string> errors;
  Runtime runtime;

 private:
  Ref<GameApp> _app;
};

}  // namespace thornvale
