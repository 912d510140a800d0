#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bitmap.h"

namespace engine {

class Window;

struct RuntimeOptions {
  bool window = false;  // Without one, nothing is rasterized except for pictures.
  std::string title;
  int width = 1920;
  int height = 1080;
  // Empty means Content::DefaultRoots().
  std::vector<std::filesystem::path> contentRoots;
};

// One run of the engine. Only one exists at a time. Its end destroys the scene and everything
// RunLocal, after which another can be made.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // One frame that lasts `seconds` on the game's clocks.
  void Step(float seconds = 1.0f / 60);
  void StepFrames(int frames, float seconds = 1.0f / 60);
  // Sleeps until the next frame is due; gives the real seconds since the last call.
  float WaitForFrame();
  // Steps in real time until Application::Quit or the window is closed.
  void Run();

  // What the window reports by itself; these tell the components.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // Tells the components that the run ends, then destroys the scene. The destructor does it too.
  void Shutdown();

  // The screen as it is now, through the software rasterizer.
  Bitmap Picture();

 private:
  void PumpWindow();
  void RunFixedSteps();

  std::unique_ptr<Window> _window;
  double _lastFrameAt = 0;
  double _nextFrameAt = 0;
  float _fixedDebt = 0;
  bool _paused = false;
  bool _focused = true;
  bool _shutDown = false;
};

}  // namespace engine
