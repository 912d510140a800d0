#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/container.h"
#include "core/state.h"

namespace thornvale {

class SyncedDataModule;
class SystemDataModule;
class SystemService;

// The application object: it owns the services and data modules, takes them through their life
// cycle, and switches the client's states.
class GameApp : public StateContainer {
 public:
  // Null until StartUp has finished.
  static Ref<GameApp> Instance() { return Resolve<GameApp>(); }
  static thornvale::Container& Container() { return thornvale::Container::Current(); }

  // A service by its interface, a data module by its interface or class; null when there is none.
  template <class T>
  static Ref<T> Resolve() {
    return Container().Resolve<T>();
  }

  // Creates what the class registry lists, starts the services and registers the launch states.
  void StartUp();
  // Makes the data modules reachable and registers the remaining states.
  void StartUpWhenDownload();
  // Sets the data modules up for a login, over several frames.
  Task<> LoadedDataModule();
  // Tells the data modules of the login, once, over several frames.
  Task<> LoginCallBack();
  // Forgets everything about the player, before another login.
  void ClearData();
  // Fades the screen out and returns to the login state; in src/app, as it knows the features.
  Task<> QuitGameToLogin(bool isFirstQuit);

  void Update();
  void LateUpdate();
  void Dispose();
  // While the services shut down, what they put away must not start anything new.
  static bool IsShuttingDown() {
    const Ref<GameApp> app = Instance();
    return app && app->_isShuttingDown;
  }

  // Tells the socket client of the handshake messages, for whoever connects it.
  static void registerAllMessage();

  // What the app hands over from its register.cpp, before the game starts: how a step of the start
  // is reported before the phone's analytics are up, and what of the features a return to the
  // login forgets, in its order. Without them nothing is reported and nothing else forgotten.
  struct FeatureSteps {
    void (*reportStep)(const std::string& step, const std::string& detail) = nullptr;
    void (*clearFeatures)() = nullptr;
  };
  static void SetFeatureSteps(FeatureSteps steps);

  // In start-up order.
  const std::vector<Ref<SyncedDataModule>>& AllSyncNetDataModule() const { return _syncedModules; }

  void activeState(const std::string& stateName, const Payload& arg = {}) override;
  // The last three states asked for, oldest first.
  const std::deque<std::string>& GetSceneQueue() const { return sceneQueue; }

 private:
  void StartUpService();
  void CreateDataModules();
  void StartUpDataModule();

  static void ReportStep(const std::string& step, const std::string& detail = {});
  static void UpdateSocket();
  static void ClearFeatures();

  bool _isAlreadyLogin = false;
  bool _isShuttingDown = false;
  // What is ticked and shut down: the services and, after the download, the data modules.
  std::vector<Ref<SystemService>> _allService;
  std::vector<Ref<SystemDataModule>> _dataModules;
  std::vector<Ref<SyncedDataModule>> _syncedModules;
  // For each data module, what puts it into the container.
  std::vector<void (*)(const Ref<SystemService>&)> _dataModuleRegistrations;
  std::deque<std::string> sceneQueue;
};

}  // namespace thornvale
