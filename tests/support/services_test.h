/*
 * Runs a GameApp on a simulated clock for each test: the constructor starts it, Play steps its
 * frames, and the destructor stops it and checks the errors gathered from the log. Restart builds
 * the app and the runtime anew, while the data folder and the gathered errors stay.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/class_registry.h"
#include "core/game_app.h"
#include "core/storage_service_impl.h"
#include "engine/assets/content.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/device/files.h"
#include "engine/runtime.h"
#include "services/resources/resources_service.h"
#include "tests/support/paths.h"

namespace thornvale {

void RegisterServices(ClassRegistry& registry);

// The engine with these services and the storage, after the hot update. An error that a test
// does not take fails it.
class ServicesTest : public testing::Test {
 protected:
  ServicesTest() { Start(); }
  ~ServicesTest() override {
    Stop();
    // Checked after Stop, so errors logged while shutting down count too.
    EXPECT_THAT(_errors, testing::IsEmpty());
  }

  // Another run, which finds what this one saved.
  void Restart() {
    Stop();
    Start();
  }

  void Play(float seconds) {
    // Runs at least one frame: Play(0) steps once, and 0.12 s rounds to 2 frames.
    for (int frame = 0; frame < std::max(1, RoundToInt(seconds / kFrame)); ++frame) {
      _app->Update();
      runtime->Step(kFrame);
      _app->LateUpdate();
    }
  }

  template <class T>
  T Finish(Task<T> task) {
    // Gives an unfinished task one frame, no more, before asking for its result.
    if (!task.IsDone()) Play(kFrame);
    return task.Get();
  }

  // Empties the list, so the destructor no longer sees these errors.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

  static auto Fails(const std::string& message) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(message));
  }

  static constexpr float kFrame = 0.05f;
  std::optional<Runtime> runtime;
  Injected<IResourcesService> resources;

 private:
  void Start() {
    runtime.emplace();
    SetDataFolder(_dataFolder.Path());
    Clock::Simulate(1'700'000'000'000);
    LogListeners().Add({kNoOwner, [errors = &_errors](LogKind kind, std::string_view text) {
                          if (kind >= LogKind::kError) errors->emplace_back(text);
                        }});
    ClassRegistry::Instance().Add<StorageServiceImpl, IStorageService>();
    RegisterServices(ClassRegistry::Instance());
    _app = MakeRef<GameApp>();
    _app->StartUp();
    resources->DownloadSuccessful();
  }

  void Stop() {
    // The app goes first, while the runtime it ran on still stands.
    std::exchange(_app, nullptr)->Dispose();
    runtime.reset();
  }

  ScratchFolder _dataFolder;
  std::vector<std::string> _errors;
  Ref<GameApp> _app;
};

}  // namespace thornvale
