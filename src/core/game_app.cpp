/*
 * Takes services and data modules through their life cycle. StartUp creates both, but publishes,
 * sets up and subscribes only the services. StartUpWhenDownload publishes the data modules and
 * adds them to the ticked list; LoadedDataModule then sets them up and subscribes them, and
 * LoginCallBack tells them of the login. ClearData unsubscribes and empties them, so
 * LoadedDataModule has to run again before they are subscribed for the next player.
 */
#include "core/game_app.h"

#include <chrono>
#include <functional>

#include "core/class_registry.h"
#include "core/log.h"
#include "core/net_message_type.h"
#include "core/synced_data_module.h"
#include "engine/base/clock.h"
#include "engine/base/run_local.h"
#include "net/tcp_client.h"
#include "protos/socket.h"

namespace thornvale {
namespace {

constexpr size_t kSetUpsPerFrame = 20;
constexpr size_t kLoginHooksPerFrame = 2;
// How often the player has been forgotten, to know a login that is over.
constinit RunLocal<int> clearings;
constexpr size_t kStatesRemembered = 3;
constinit RunLocal<GameApp::FeatureSteps> featureSteps;

// Calls `step` on each module, waiting a frame before every `perFrame`th, for as long as `goesOn`.
Task<> Spread(
    std::vector<Ref<SystemDataModule>> modules, size_t perFrame, void (*step)(SystemDataModule&),
    std::function<bool()> goesOn = [] { return true; }) {
  size_t count = 0;
  // The list came by value, so the coroutine walks its own copy across the waits.
  for (const Ref<SystemDataModule>& module : modules) {
    // With perFrame 2, module 1 runs at once, 2 and 3 a frame later, 4 and 5 after another.
    if (++count % perFrame == 0) co_await NextFrame();
    // Asked after the wait, as the player may have been forgotten during it.
    if (!goesOn()) co_return;
    // A module that fails, say on a malformed config row, keeps its defaults: the login goes on.
    Log::Guard([&] { step(*module); });
  }
}

}  // namespace

void GameApp::SetFeatureSteps(FeatureSteps steps) { *featureSteps = steps; }

void GameApp::ReportStep(const std::string& step, const std::string& detail) {
  if (featureSteps->reportStep) featureSteps->reportStep(step, detail);
}

void GameApp::ClearFeatures() {
  if (featureSteps->clearFeatures) featureSteps->clearFeatures();
}

void GameApp::UpdateSocket() { TcpClient::Instance().update(); }

void GameApp::registerAllMessage() {
  TcpClient::Instance().registerCGMessage<protos::CGHandshake>(NetMessageType::CG_PB_HANDSHAKE);
  TcpClient::Instance().registerGCMessage<protos::GCHandshake>(NetMessageType::GC_PB_HANDSHAKE);
}

void GameApp::StartUp() {
  ReportStep("101");
  // A failure is reported and goes no further, so the launch states are still registered. The
  // services are ticked only when all stages went through, since _allService is filled at the very
  // end.
  try {
    StartUpService();
  } catch (const std::exception& error) {
    ReportStep("110", Log::Describe(error));
    Log::FirebaseException(error);
  }
  ReportStep("3");
  for (const auto create : ClassRegistry::Instance().launchStates) registerState(create());
  Container().RegisterInstance<GameApp>(this);
}

void GameApp::StartUpService() {
  Log::Debug(" gameApp startUpService...");
  const std::vector<ClassRegistry::ServiceClass> classes =
      ClassRegistry::StartOrder(ClassRegistry::Instance().services);
  std::vector<Ref<SystemService>> services;
  for (const auto& service : classes) services.push_back(service.create());
  CreateDataModules();

  // Each stage covers all services before the next begins: SetUp can already resolve every
  // service, and Loaded finds them all set up. The data modules exist by now but are not yet
  // published.
  for (size_t i = 0; i < services.size(); ++i) classes[i].publish(services[i]);
  for (const auto& service : services) service->SetUp();
  for (const auto& service : services) service->Loaded();
  for (const auto& service : services) service->subscribeEvents(EventSystem::Instance());
  _allService = std::move(services);
}

void GameApp::CreateDataModules() {
  for (const auto& moduleClass : ClassRegistry::StartOrder(ClassRegistry::Instance().dataModules)) {
    const Ref<SystemService> module = moduleClass.create();
    _dataModules.push_back(RefCast<SystemDataModule>(module));
    // Stands at the same index as its module, because StartUpDataModule pairs the two lists by
    // position.
    _dataModuleRegistrations.push_back(moduleClass.publish);
    // The cast gives null for a module of another kind, which is then left out.
    if (auto synced = RefCast<SyncedDataModule>(module))
      _syncedModules.push_back(std::move(synced));
  }
}

void GameApp::StartUpWhenDownload() {
  StartUpDataModule();
  const ClassRegistry& registry = ClassRegistry::Instance();
  for (const auto create : registry.namedModules)
    DataModuleManager::Instance().registerDataModule(create());
  for (const auto create : registry.states) registerState(create());
}

void GameApp::StartUpDataModule() {
  const auto start = std::chrono::steady_clock::now();
  for (size_t i = 0; i < _dataModules.size(); ++i) _dataModuleRegistrations[i](_dataModules[i]);
  // Placed behind the services, so the modules are ticked and shut down after them. A second call
  // would add them again and tick them twice.
  _allService.insert(_allService.end(), _dataModules.begin(), _dataModules.end());
  Log::Debug(
      "<color=green>----------------[Game Data Module Loading time :{0}]--------------</color>",
      (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
}

Task<> GameApp::LoadedDataModule() {
  co_await Spread(_dataModules, kSetUpsPerFrame, [](SystemDataModule& module) { module.SetUp(); });
  co_await NextFrame();
  co_await Spread(_dataModules, kSetUpsPerFrame, [](SystemDataModule& module) { module.Loaded(); });
  co_await NextFrame();
  co_await Spread(_dataModules, kSetUpsPerFrame, [](SystemDataModule& module) {
    module.subscribeEvents(EventSystem::Instance());
  });
}

// Forgetting the player meanwhile ends it: the rest hear nothing of a login that is over, and all
// hear of the next.
Task<> GameApp::LoginCallBack() {
  if (_isAlreadyLogin) co_return;
  // ClearData raises the count, so a login that began at 4 stops once it reads 5. A flag could not
  // tell this login from a newer one.
  const int clearing = *clearings;
  const auto isStillTheLogin = [clearing] { return *clearings == clearing; };
  co_await Spread(
      _dataModules, kLoginHooksPerFrame, [](SystemDataModule& module) { module.OnLoginCallBack(); },
      isStillTheLogin);
  // Stays false after a login that was cut short, so the next one tells every module again.
  if (isStillTheLogin()) _isAlreadyLogin = true;
}

// Every step is guarded: one that fails must not leave the last player's data in the others.
void GameApp::ClearData() {
  ClearFeatures();
  for (const auto& module : _dataModules) {
    Log::Guard([&] { module->unSubscribeEvents(EventSystem::Instance()); });
    // False marks a change of player; Dispose passes true.
    Log::Guard([&] { module->ClearAllData(false); });
  }
  _isAlreadyLogin = false;
  // Stops a LoginCallBack that is still waiting for a frame.
  ++*clearings;
}

// By index, since a service's update may finish the download and so lengthen the list.
void GameApp::Update() {
  UpdateSocket();
  // The count is taken once, so modules added during the loop get their first update in the next
  // frame.
  for (size_t i = 0, count = _allService.size(); i < count; ++i) {
    _allService.at(i)->Update(Clock::RealDeltaTime(), static_cast<float>(Clock::RealTime()));
  }
}

void GameApp::LateUpdate() {
  for (size_t i = 0, count = _allService.size(); i < count; ++i) {
    _allService.at(i)->LateUpdate(Clock::RealDeltaTime(), static_cast<float>(Clock::RealTime()));
  }
}

void GameApp::Dispose() {
  _isShuttingDown = true;
  // The member is emptied first, so a tick or a second Dispose during the shutdown finds nothing
  // to do. The exchanged list keeps the services until the loop ends.
  for (const auto& service : std::exchange(_allService, {})) {
    Log::Guard([&] { service->unSubscribeEvents(EventSystem::Instance()); });
    if (const auto module = RefCast<SystemDataModule>(service)) {
      Log::Guard([&] { module->ClearAllData(true); });
    }
    Log::Guard([&] { service->ShutDown(); });
  }
}

void GameApp::activeState(const std::string& stateName, const Payload& arg) {
  StateContainer::activeState(stateName, arg);
  // Recorded after the switch, so a state whose activation throws is not remembered. A fourth name
  // pushes out the oldest.
  sceneQueue.push_back(stateName);
  if (sceneQueue.size() > kStatesRemembered) sceneQueue.pop_front();
}

}  // namespace thornvale
