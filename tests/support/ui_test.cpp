/*
 * Brings the client up inside a test and takes it down again. The constructor starts to gather
 * logged errors first, then sets a simulated clock, registers the features and starts the app, so
 * that errors of the start count too. A node drives the app's updates, so waits and taps are
 * frames stepped through the runtime. The destructor holds the gathered errors against an empty
 * list.
 */
#include "tests/support/ui_test.h"

#include <cstdlib>

#include "app/features.h"
#include "core/class_registry.h"
#include "core/game_app.h"
#include "core/timer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "services/resources/resources_service.h"

namespace thornvale {
namespace {

constexpr int64_t kStartTime = 1'800'000'000'000;

struct AppDriver : Component {
  void Update() override { GameApp::Instance()->Update(); }
  void LateUpdate() override { GameApp::Instance()->LateUpdate(); }
};

}  // namespace

UiTest::UiTest(int width, int height)
    : runtime({.width = width, .height = height}), _app(MakeRef<GameApp>()) {
  LogListeners().Add({kNoOwner, [this](LogKind kind, std::string_view text) {
                        if (kind >= LogKind::kError) errors.emplace_back(text);
                      }});
  Clock::Simulate(kStartTime);
  RegisterFeatures(ClassRegistry::Instance());
  Timer::InitializeTimer();
  _app->StartUp();
  GameApp::Resolve<IResourcesService>()->DownloadSuccessful();
  // Kept across scenes, since a scene change that destroyed this node would stop the app's
  // updates.
  Node::Create("App")->Add<AppDriver>()->GetNode()->KeepAcrossScenes();
  Frames();
}

UiTest::~UiTest() {
  _app->Dispose();
  runtime.Shutdown();
  // Checked last, so that errors logged while the app and the runtime shut down fail the test too.
  EXPECT_EQ(errors, std::vector<std::string>());
}

void UiTest::StartDataModules() {
  GameApp::Instance()->StartUpWhenDownload();
  const Task<> loading = GameApp::Instance()->LoadedDataModule();
  constexpr int kMostFrames = 1000;
  // The cap turns a load that never ends into a failed assertion instead of a hang.
  for (int frame = 0; frame < kMostFrames && !loading.IsDone(); ++frame) Frames();
  ASSERT_TRUE(loading.IsDone()) << "the data modules are still loading";
}

void UiTest::Wait(float seconds) {
  // Long waits take coarser steps: 60 seconds are 240 frames instead of 3600. The count is rounded
  // up, so a wait is not cut short.
  const float step = seconds > 10 ? 0.25f : 1.0f / 60;
  runtime.StepFrames(CeilToInt(seconds / step), step);
}

void UiTest::Tap(Vec2 screenPoint) {
  Frames();
  Input::InjectDown(screenPoint);
  Input::InjectUp(screenPoint);
  Frames(3);
}

void UiTest::Tap(Handle<Node> node) {
  Frames();
  Tap(ScreenRect(node).center());
}

void UiTest::Picture(const std::string& name) {
  if (const char* folder = std::getenv("THORNVALE_SHOTS")) {
    runtime.Picture().SavePng(std::filesystem::path(folder) / (name + ".png"));
  }
}

}  // namespace thornvale
