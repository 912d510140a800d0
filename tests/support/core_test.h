#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace thornvale {

// A run without a scene, in which frames pass only when told to.
class CoreTest : public ::testing::Test {
 protected:
  CoreTest() { Listen(); }
  ~CoreTest() override { EndRun(); }

  static void Frames(int count, double seconds = 0.02) {
    for (int i = 0; i < count; ++i) {
      Clock::BeginFrame(seconds);
      RunDueTasks(TaskPhase::kUpdate);
    }
  }

  void Restart() {
    EndRun();
    Listen();
  }

  // The warnings, errors and exceptions logged.
  std::vector<std::string> problems;

 private:
  void Listen() {
    LogListeners().Add({kNoOwner, [this](LogKind kind, std::string_view text) {
                          if (kind != LogKind::kInfo) problems.emplace_back(text);
                        }});
  }
};

}  // namespace thornvale
