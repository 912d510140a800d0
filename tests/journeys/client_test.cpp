/*
 * Plays the client against the test server and checks what belongs to no single feature: absences,
 * the daily refresh, switches, updates, module order, logs, quitting and storage. What has to be
 * in place while the game starts, such as settings, extra modules and rewritten replies, is set
 * before EnterIsland; the services that a test replaces are registered after it. An error that a
 * test provokes is announced with ExpectError before the step that raises it.
 */
#include <fstream>

#include "activities/festival/christmas_data_module.h"
#include "activities/operating/direction_gift.h"
#include "characters/elves_mutual.h"
#include "characters/pier/elves_data_module_impl.h"
#include "core/class_registry.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "core/synced_data_module.h"
#include "core/system_config_info.h"
#include "core/time_util.h"
#include "core/zero_refresh_data_module.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_graph.h"
#include "heroes/photos/red_data_module.h"
#include "instances/instance_data_module.h"
#include "net/update_data_manager.h"
#include "orders/ship/ship_order_data_module.h"
#include "player/currency_data_module_impl.h"
#include "player/item_data_module_impl.h"
#include "player/user_data_module_impl.h"
#include "protos/all.h"
#include "sdk/sdk_service_impl.h"
#include "tasks/main_task_module_impl.h"
#include "tasks/random_task_data_model.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using ClientJourney = Journey;

// In milliseconds, like server.Now() and the refresh times compared with it.
constexpr int64_t kHour = 3600 * 1000;

// Throws only when asked to save; the other methods give empty answers, so the save is the one
// step of these gifts that breaks a quit.
struct BrokenGifts : RefCounted, IDirectionGiftImp {
  Ref<DirectionalGiftBag_Data> GetTalbleData(int) const override { return nullptr; }
  int GetDirectionGiftTimeDic(int) const override { return 0; }
  const std::vector<Ref<DirectionGiftInfo>>& DirectionGiftLst() const override { return none; }
  void ReqBuy(int) override {}
  int GetShortGiftTimer() const override { return 0; }
  bool IsReqBuy() const override { return false; }
  void SaveTirggerCDData() override { throw std::runtime_error("the gifts cannot be saved"); }
  Ref<DirectionGiftInfo> FindDirectionGift(CurrencyType) const override { return nullptr; }
  void TriggerDirectionGift(CurrencyType, Callback<>) override {}

  // DirectionGiftLst returns a reference, so the empty list has to live as long as the object.
  std::vector<Ref<DirectionGiftInfo>> none;
};

// Leaves a 3 under "elves" in the user's storage, a mark that can be read after a restart to tell
// that this save was reached and kept.
struct SavingElves : RefCounted, IElvesMutualImp {
  void SaveLoadData() override { GameApp::Resolve<IStorageService>()->UserSave("elves", 3); }
  void ReqTryCompletedMutual(const std::string&, Reward) override {}
};

struct RepairWatcher : SyncNetSystemDataModuleListGeneric<protos::RepairBuilding> {
  void UpdateData(const std::vector<Ref<protos::RepairBuilding>>&, bool) override { ++updates; }
  int updates = 0;
};

// Throws before UpdateData is reached, while listening for the same kind of record as its healthy
// base.
struct BrokenWatcher : RepairWatcher {
  void BeforeUpdateData(const std::vector<Ref<protos::RepairBuilding>>&, bool) override {
    throw std::runtime_error("the module is broken");
  }
};

// Counts the restarts that the launcher asks of the platform.
struct RestartCounter : SDKServiceImpl {
  // Counts without restarting anything, so the test goes on in the same game.
  void RestartGame() override { ++restarts; }

  int restarts = 0;
};

class FocusJourney : public Journey {
 protected:
  // The limit of 10 lies between the absences of 5 and 11 seconds that the tests use. The counter
  // is registered after the login, so it hears only of restarts asked for from then on.
  void EnterWatched() {
    player.settings = "[Time]\nBackToLogin = 10\n";
    player.EnterIsland();
    GameApp::Container().RegisterInstance<ISdkService>(sdk);
  }
  // The step after the focus returns gives the game a frame in which to act on the absence.
  void Leave(double seconds) {
    SceneGraph::Get().SendFocus(false);
    player.Wait(seconds);
    SceneGraph::Get().SendFocus(true);
    player.Step();
  }

  const Ref<RestartCounter> sdk = MakeRef<RestartCounter>();
};

TEST_F(FocusJourney, ALongAbsenceFromTheIslandRestartsTheGameAndAShortOneDoesNot) {
  EnterWatched();
  Leave(5);
  EXPECT_EQ(sdk->restarts, 0);
  Leave(11);
  EXPECT_EQ(sdk->restarts, 1);
}

// The first gain has no loss before it, and the last one follows a loss already answered by its
// own gain. Only the 11 seconds between them may count, hence one restart in all.
TEST_F(FocusJourney, FocusGainedWithoutALossIsNoAbsence) {
  EnterWatched();
  SceneGraph::Get().SendFocus(true);
  player.Step();
  Leave(11);
  SceneGraph::Get().SendFocus(true);
  player.Step();
  EXPECT_EQ(sdk->restarts, 1);
}

// The division rounds down to a whole day and the 1 moves to the next: at two and a half days,
// midnight is day three. The device's error of 30 hours is longer than a day, so a refresh timed
// by the device's clock would miss the server's midnight.
TEST_F(ClientJourney, TheDailyRefreshComesOnceThoughTheDeviceClockIsWrong) {
  constexpr int64_t kDay = 24 * kHour;
  const int64_t midnight = (server.Now() / kDay + 1) * kDay;
  server.SetNow(midnight - 60'000);
  player.deviceClockError = 30 * kHour;
  player.EnterIsland();
  int refreshes = 0;
  EventSystem::Instance().Listen(LocalMessageType::ZeroRefreshData,
                                 {GameApp::Instance().get(), [&] { ++refreshes; }});

  // The server's clock was set a minute before midnight, so this wait uses up that minute; the
  // refresh is due only in the 120 seconds after it.
  player.Wait(60);
  EXPECT_EQ(refreshes, 0);
  player.Wait(120);

  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(server.Count<protos::getRefreshTimestamp_C>(), 1);
  EXPECT_EQ(GameApp::Resolve<ZeroRefreshDataModule>()->zeroTimer, midnight + kDay);
}

// As a login's reply given again to its resend may say, long after it was made.
TEST_F(ClientJourney, ATurnOfTheDayThatHasPassedAlreadyBringsTheRefreshAtOnce) {
  constexpr int64_t kDay = 24 * kHour;
  const int64_t midnight = (server.Now() / kDay + 1) * kDay;
  // The login record travels serialized inside the common response, so it is parsed, given the
  // midnight already past, and packed again.
  server.Rewrite<protos::LoginByAuth_C>([midnight](protos::Common_response_S& response) {
    const auto login = protos::Parse<protos::Login_S>(*response.data->info);
    login->loginResponseData->zeroRefreshTime = midnight - kDay;
    response.data->info = protos::Serialize(*login);
  });
  ExpectError("0点刷新  时间戳有误:" + std::to_string(midnight - kDay));
  player.EnterIsland();
  int refreshes = 0;
  EventSystem::Instance().Listen(LocalMessageType::ZeroRefreshData,
                                 {GameApp::Instance().get(), [&] { ++refreshes; }});
  player.Wait(60);

  EXPECT_EQ(refreshes, 1);
  // The timer now holds the coming midnight, not the past one that the login named.
  EXPECT_EQ(GameApp::Resolve<ZeroRefreshDataModule>()->zeroTimer, midnight);
}

// The device's clock goes on as before while a reply moves the server's a day on: the turn of the
// day that it passed comes at once, and once.
TEST_F(ClientJourney, DaysMovedOnBringTheRefreshAtOnce) {
  constexpr int64_t kDay = 24 * kHour;
  player.EnterIsland();
  const int64_t next = GameApp::Resolve<ZeroRefreshDataModule>()->zeroTimer;
  int refreshes = 0;
  EventSystem::Instance().Listen(LocalMessageType::ZeroRefreshData,
                                 {GameApp::Instance().get(), [&] { ++refreshes; }});
  server.ListAsDeveloper();
  server.Command({"days 1"});
  player.Sync();
  player.Wait(1);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(GameApp::Resolve<ZeroRefreshDataModule>()->zeroTimer, next + kDay);
  // A further minute would show a refresh that repeats itself.
  player.Wait(60);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(server.Count<protos::getRefreshTimestamp_C>(), 1);
}

// The refusal comes after the login, so the values read below are those the client already held. A
// value of 30 does not make popup_time_cd open: being open and having a value are separate
// questions.
TEST_F(ClientJourney, TheServersSwitchesArriveAndOutlastARefusal) {
  player.EnterIsland();
  const auto switches = GameApp::Resolve<SystemConfigInfo>();
  server.Refuse<protos::SystemConfig_C>();
  switches->RequestSystemConfig();
  player.WaitUntilQuiet();

  EXPECT_TRUE(switches->QuerySystemIsOpen(SystemInfoType::switch_broadcast));
  EXPECT_FALSE(switches->QuerySystemIsOpen(SystemInfoType::popup_time_cd));
  EXPECT_EQ(switches->QuerySystemValue(SystemInfoType::popup_time_cd), 30);
  EXPECT_EQ(switches->QuerySystemValue(SystemInfoType::switch_open_firebase_event), -1);
}

// The update is handed straight to the manager, without a reply. The count of 1 relies on the
// login bringing no repaired buildings of its own.
TEST_F(ClientJourney, OneFailingModuleDoesNotKeepAnUpdateFromTheOthers) {
  player.prepare = [] {
    ClassRegistry::Instance().Add<BrokenWatcher>(1);
    ClassRegistry::Instance().Add<RepairWatcher>();
  };
  player.EnterIsland();
  const auto updates = MakeRef<protos::Updates>();
  updates->repairBuilding = {MakeRef<protos::RepairBuilding>()};
  ExpectError("the module is broken");
  UpdateDataManager::Instance().NetUpdate(1, updates, false, nullptr);

  EXPECT_EQ(GameApp::Resolve<RepairWatcher>()->updates, 1);
}

// Every reply brings changes; logging them is traffic for the debug log, never a warning.
TEST_F(ClientJourney, TheChangesOfRepliesGoToTheDebugLogRatherThanWarnings) {
  std::vector<std::string> updates, warnings;
  player.settings = "[main]\nLogLevel = 2\n";
  // Listening begins before the login, so its replies are heard too.
  player.prepare = [&] {
    LogListeners().Add({kNoOwner, [&](LogKind kind, std::string_view line) {
                          const bool aboutReplies = line.find("updateData") != line.npos ||
                                                    line.find("removeData") != line.npos;
                          if (kind == LogKind::kWarning && aboutReplies)
                            warnings.emplace_back(line);
                          if (kind == LogKind::kInfo && line.starts_with("收到消息：updateData:{"))
                            updates.emplace_back(line);
                        }});
  };
  player.EnterIsland();
  player.Quit();

  // Without this the test would pass if no changes were logged at all.
  EXPECT_FALSE(updates.empty());
  EXPECT_EQ(warnings, std::vector<std::string>());
}

// Gives the index of the first module of type T, or the list's size if there is none, which then
// fails the comparisons of places.
template <class T>
ptrdiff_t PlaceOf(const std::vector<Ref<SyncedDataModule>>& modules) {
  return std::ranges::find_if(modules, [](const auto& m) { return bool(RefCast<T>(m)); }) -
         modules.begin();
}

// Higher priorities start, and hear of each reply, first; equal ones keep their places.
TEST_F(ClientJourney, TheDataModulesStartByTheirPriorities) {
  player.EnterIsland();
  const auto& modules = GameApp::Instance()->AllSyncNetDataModule();
  // Modules in one row share a priority, and no order is asked of them among themselves.
  const std::vector<std::vector<ptrdiff_t>> byPriority = {
      {PlaceOf<ItemDataModuleImpl>(modules)},
      {PlaceOf<ShipOrderDataModule>(modules)},
      {PlaceOf<CurrencyDataModuleImpl>(modules)},
      {PlaceOf<UserDataModuleImpl>(modules), PlaceOf<ChristmasDataModule>(modules)},
      {PlaceOf<MainTaskModule>(modules), PlaceOf<ElvesDataModule>(modules)},
      {PlaceOf<RandomTaskDataModel>(modules)},
      {PlaceOf<RedDataModule>(modules)},
  };

  EXPECT_EQ(byPriority.front().front(), 0);
  EXPECT_EQ(byPriority[1].front(), 1);
  for (size_t i = 1; i < byPriority.size(); ++i) {
    // The last of one row must stand before the first of the next: with places 3 and 5 in a row,
    // the next may begin at 6.
    EXPECT_LT(std::ranges::max(byPriority[i - 1]), std::ranges::min(byPriority[i])) << i;
  }
  EXPECT_EQ(byPriority.back().front(), std::ssize(modules) - 1);
}

// The 3 read after the restart shows that the elves were saved although the gifts threw. With the
// server answering, the quit takes under half a second.
TEST_F(ClientJourney, QuittingTellsTheServerAndSavesDespiteAFailingStep) {
  player.EnterIsland();
  GameApp::Container().RegisterInstance<IDirectionGiftImp>(MakeRef<BrokenGifts>());
  GameApp::Container().RegisterInstance<IElvesMutualImp>(MakeRef<SavingElves>());
  ExpectError("the gifts cannot be saved");
  const int64_t start = server.Now();
  player.Quit();
  EXPECT_EQ(server.Count<protos::SendOffLineInfo_C>(), 1);
  EXPECT_LT(server.Now() - start, 500);

  player.Restart();
  EXPECT_EQ(GameApp::Resolve<IStorageService>()->UserLoad<int>("elves"), 3);
}

// Asks, late in each frame, what only a game with its player can answer.
struct IslandProbe : Component {
  void LateUpdate() override { Injected<IInstanceDataModule>()->ExistMajorCity(); }
};

// There is no expectation here: the probe's question in the quit's last frame is itself the test.
TEST_F(ClientJourney, TheLastFrameOfAQuitStillHasItsPlayer) {
  player.EnterIsland();
  // Kept across scenes, so that a change of scene while quitting does not remove the probe early.
  Node::Create("IslandProbe")->Add<IslandProbe>()->GetNode()->KeepAcrossScenes();
  player.Quit();
}

// The reply is held back, so the quit has to give up by itself after about 1000 ms.
TEST_F(ClientJourney, QuittingWaitsOnlyASecondForASilentServer) {
  player.EnterIsland();
  server.Hold<protos::SendOffLineInfo_C>();
  const int64_t start = server.Now();
  player.Quit();
  EXPECT_NEAR(server.Now() - start, 1000, 50);
}

TEST_F(ClientJourney, ADamagedPreferencesFileDoesNotStopTheStart) {
  // The JSON breaks off inside an array. The temporary stream closes at the end of this statement,
  // so the file is written out before the game starts.
  std::ofstream(player.DataFolder() / "preferences.json") << "{\"configure\": [";
  player.EnterIsland();
  const auto storage = GameApp::Resolve<IStorageService>();
  // Saving and reading back after a restart shows that storage works again, beyond merely
  // surviving the damaged file.
  storage->UserSave("visits", 1);
  player.Restart();
  EXPECT_EQ(GameApp::Resolve<IStorageService>()->UserLoad<int>("visits"), 1);
}

}  // namespace
}  // namespace thornvale
