#include "engine/runtime.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/anim/clip_player.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/device/http.h"
#include "engine/flow/flowchart.h"
#include "engine/input/input.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/screen.h"
#include "engine/scene/tag.h"
#include "engine/widgets/hooks.h"

namespace engine {
namespace {

constexpr int kMostFixedStepsInAFrame = 20;
constexpr int kDefaultFrameRate = 60;

// Each system registers its components and takes its turns in the frame.
void InstallSystems() {
  InstallRender();
  InstallInput();
  InstallAnimation();
  InstallWidgets();
  InstallAudio();
  InstallFlowcharts();
  InstallBehaviorTrees();
  InstallTags();
  AddFrameHook(FramePhase::Poll, &Http::Poll);
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) {
  if (options.contentRoots.empty()) options.contentRoots = Content::DefaultRoots();
  for (const std::filesystem::path& root : options.contentRoots) Content::AddRoot(root);
  Application::SetHeadless(!options.window);
  Screen::SetSize(options.width, options.height);
  if (options.window) {
    _window = std::make_unique<Window>(options.title, options.width, options.height);
    // The window is a member, so these cannot outlive this.
    _window->minimizedChanged.Add({kNoOwner, [this](bool minimized) { SetPaused(minimized); }});
    _window->focusChanged.Add({kNoOwner, [this](bool focused) { SetFocused(focused); }});
  }
  InstallSystems();
}

Runtime::~Runtime() {
  Shutdown();
  EndRun();
}

void Runtime::Shutdown() {
  if (!std::exchange(_shutDown, true)) SceneGraph::Get().SendQuit();
  SceneGraph::Get().DestroyAll();
}

void Runtime::Step(float seconds) {
  SceneGraph& graph = SceneGraph::Get();
  Clock::BeginFrame(seconds);
  if (_window) _window->PumpEvents();
  RunFrameHooks(FramePhase::Input);
  RunFrameHooks(FramePhase::Poll);

  RunFixedSteps();
  graph.Run(SceneGraph::kUpdate);
  RunDueTasks(TaskPhase::kUpdate);
  graph.Run(SceneGraph::kStart);
  RunFrameHooks(FramePhase::Animate);
  graph.Run(SceneGraph::kLateUpdate);

  // What was destroyed in this frame is neither laid out nor drawn.
  graph.DestroyDue();
  RunFrameHooks(FramePhase::Layout);
  UpdateCameras();
  if (_window && !_paused) _window->Present(DrawScreen(Screen::Width(), Screen::Height()));

  RunDueTasks(TaskPhase::kEndOfFrame);
  RunFrameHooks(FramePhase::Finish);
  graph.DestroyDue();
  graph.FreeDestroyed();
}

void Runtime::StepFrames(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) Step(seconds);
}

void Runtime::RunFixedSteps() {
  _fixedDebt =
      std::min(_fixedDebt + Clock::DeltaTime(), kMostFixedStepsInAFrame * Clock::kFixedDeltaTime);
  for (; _fixedDebt >= Clock::kFixedDeltaTime; _fixedDebt -= Clock::kFixedDeltaTime) {
    SceneGraph::Get().Run(SceneGraph::kFixedUpdate);
  }
}

// Frames are due at fixed steps of the target rate, so that a slow one is made up by the next
// sleeping less. One that comes later than a whole frame starts the steps afresh: the run never
// hurries to catch up, and never draws faster than the rate.
float Runtime::WaitForFrame() {
  const int rate = Application::TargetFrameRate();
  const double frame = 1.0 / (rate > 0 ? rate : kDefaultFrameRate);
  const double now = SteadySeconds();
  if (_lastFrameAt == 0) _lastFrameAt = _nextFrameAt = now - frame;
  _nextFrameAt += frame;
  if (_nextFrameAt < now - frame) _nextFrameAt = now;
  if (_nextFrameAt > now) {
    std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrameAt - now));
  }
  const double woke = SteadySeconds();
  return static_cast<float>(woke - std::exchange(_lastFrameAt, woke));
}

void Runtime::Run() {
  while (!Application::QuitRequested()) Step(WaitForFrame());
}

void Runtime::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) != paused) SceneGraph::Get().SendPause(paused);
}

void Runtime::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) != focused) SceneGraph::Get().SendFocus(focused);
}

Bitmap Runtime::Picture() {
  RunFrameHooks(FramePhase::Layout);
  return Rasterize(DrawScreen(Screen::Width(), Screen::Height()));
}

}  // namespace engine
