#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "activities/enter_game/enter_game_popup.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/game_battle_controllor.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/client_state.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/widgets/canvas.h"
#include "farm/factory/factory_data_module.h"
#include "instances/entry/instance_entry_param.h"
#include "instances/instance_data_module.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "launch/loader_bar_ui.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "net/prediction/data_cache_provider.h"
#include "protos/building.h"
#include "protos/duplicate.h"
#include "protos/envelope.h"
#include "protos/login_data.h"
#include "protos/plant_growth.h"
#include "sandbox/activities.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/tasks.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/localization/localization_service.h"
#include "tables/Instance.h"
#include "tests/support/holdings.h"
#include "tests/support/island.h"
#include "tests/support/island_chest.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/plots.h"
#include "tests/support/screen_search.h"
#include "world/camera_controller.h"
#include "world/regions/region_data_module.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kHome = 100000;
constexpr int kWillow = 102001;
constexpr int kAmber = 103001;
constexpr int kWillowFinished = 20002;
constexpr int kWillowCoins = 200;
constexpr int kWillowDiamonds = 10;
constexpr char kIslandsButton[] = "CommonView/DuplicateShowBtn";
// When the sample schedule's Lantern Cove and Ocean Isle open, after the first login.
constexpr int64_t kCoveOpensAfterMs = 1'123'200'000;
constexpr int64_t kOceanOpensAfterMs = 1'209'600'000;
constexpr char kOceanTab[] = "InstanceEntryView/AdventureInstanceBtn";
constexpr char kWillowCell[] =
    "InstanceEntryView/DuplicateRoot_0_Explore_Adventure/DuplicateRoot1GoParent/*[0]";
constexpr char kAmberCell[] =
    "InstanceEntryView/DuplicateRoot_0_Explore_Adventure/DuplicateRoot1GoParent/*[1]";

class IslandsJourney : public Journey {
 protected:
  void SetUp() override {
    player.EnterIsland();
    server.SetLevel(3);
    player.Sync();
    player.WaitUntilQuiet();
  }
  Ref<IInstanceDataModule> Islands() { return GameApp::Resolve<IInstanceDataModule>(); }
  static std::set<std::string> Buildings() {
    std::set<std::string> sids;
    for (const auto& [sid, record] : GameApp::Resolve<IBuildingDataModule>()->GetAllBuildingDates())
      sids.insert(Format("{0} {1} {2}", sid, record->cid, record->InstanceID));
    return sids;
  }
  // The factories the client holds, by sid and kind.
  static std::set<std::string> Factories() {
    std::set<std::string> sids;
    for (const auto& [sid, factory] : GameApp::Resolve<IFactoryDataModule>()->FactoryBuildDic())
      sids.insert(Format("{0} {1}", sid, factory->cid));
    return sids;
  }
  // On the island they were on, with no loading bar and a screen that takes touches.
  void ExpectFreeAt(int island) {
    EXPECT_EQ(Islands()->InstanceId(), island);
    EXPECT_FALSE(LoaderBarUI::GetLoaderBar());
    EXPECT_FALSE(Islands()->IsSwitching);
    EXPECT_FALSE(GameApp::Resolve<IGestureService>()->IsLockScreen(LockType::All));
    EXPECT_TRUE(player.Sees("hud_main"));
  }
  void WaitForIsland() {
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
  }
  // Every building the client holds is one of the island's own.
  static void ExpectAllOn(int island) {
    for (const auto& [sid, record] : GameApp::Resolve<IBuildingDataModule>()->GetAllBuildingDates())
      EXPECT_EQ(record->InstanceID, island) << "building " << sid << " of cid " << record->cid;
  }
  std::vector<int> Completed() {
    return server.Look([](sandbox::Player& farmer) { return sandbox::CompletedTasks(farmer); });
  }
  // Willow Isle's two tasks: three wheat planted on its plots, and reaped.
  void FinishWillow() {
    plots::SowThree(player);
    plots::ReapThree(player);
  }
  void OpenIslands() {
    player.Tap(kIslandsButton);
    player.WaitFor("InstanceEntryView");
    player.Wait(2);
  }
  // The sample schedule as it stands a minute after its runs that open so long after the first
  // login, and the game started again there.
  void StartTheSampleScheduleAfter(int64_t opened) {
    server.StartActivitiesAgo(opened + 60'000);
    player.Restart();
    player.WaitUntilQuiet();
    while (player.Sees("EnterGamePopupView")) player.Back();
  }
  // With the list of islands open, home comes back from what the client holds, as it was left.
  void GoHomeFromTheCache(const std::set<std::string>& home) {
    player.Tap("InstanceEntryView/GoHomeButton");
    WaitForIsland();
    EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BUILDFARM));
    EXPECT_EQ(server.Count<protos::SwitchInstanceReqData_C>(), 0) << "home came from the cache";
    EXPECT_EQ(server.Profile()->instanceId, kHome);
    EXPECT_EQ(Buildings(), home);
  }
  // The cards of the page, with their glow when selected, each in a space of its own.
  void ExpectCardsApart() {
    const auto cards = player.Find(kWillowCell)->Parent();
    std::vector<Rect> areas;
    for (const auto& frame : cards->GetAllInChildren<Node>()) {
      if (frame->ActiveInTree() && (frame->name == "SelectImg" || frame->name == "bg"))
        areas.push_back(ScreenRect(frame));
    }
    ASSERT_GE(areas.size(), 4u);
    for (size_t one = 0; one < areas.size(); ++one) {
      for (size_t other = one + 1; other < areas.size(); ++other) {
        const Rect& a = areas[one];
        const Rect& b = areas[other];
        const bool sameCard = std::abs((a.x + a.width / 2) - (b.x + b.width / 2)) < 1;
        const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x;
        EXPECT_TRUE(sameCard || apart) << "cards at x " << a.x << " and " << b.x << " overlap";
      }
    }
  }
};

TEST_F(IslandsJourney, TheIslandsButtonShowsTheMainLineAndEntersAnIslandInItsOwnState) {
  const std::set<std::string> home = Buildings();
  OpenIslands();
  player.Shot("islands");
  ExpectCardsApart();
  EXPECT_TRUE(player.Sees("InstanceEntryView/GoHomeButton/Current")) << "home is marked as here";
  EXPECT_EQ(player.Reads(std::string(kWillowCell) + "/Name"), "Willow Isle");
  EXPECT_EQ(player.Reads(std::string(kAmberCell) + "/Name"), "Amber Reef");
  EXPECT_EQ(player.Reads(std::string(kAmberCell) + "/DisBtn/Text"), "Finish a task");
  // The locked button's shakes, on opening and on a tap, settle back upright.
  const auto upright = [&] {
    return player.Find(std::string(kAmberCell) + "/DisBtn")->LocalAngles().z == 0;
  };
  player.Wait(2);
  EXPECT_TRUE(upright());
  player.Tap(std::string(kAmberCell) + "/DisBtn");
  player.Wait(2);
  EXPECT_TRUE(upright());

  const int64_t sailed = Clock::UnixMilliseconds();
  player.Tap(std::string(kWillowCell) + "/Btn");
  WaitForIsland();
  // Well within the server's patience: the switch waited on no unanswered request.
  EXPECT_LT(Clock::UnixMilliseconds() - sailed, 5000);
  player.Shot("willow");
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_INSTANCE));
  EXPECT_EQ(Islands()->InstanceId(), kWillow);
  EXPECT_EQ(server.Profile()->instanceId, kWillow);
  EXPECT_FALSE(Islands()->IsSwitching);
  EXPECT_FALSE(player.Sees("InstanceEntryView"));

  server.Forget();
  OpenIslands();
  player.Shot("islands from willow");
  EXPECT_FALSE(player.Sees("InstanceEntryView/GoHomeButton/Current"));
  // The island the player is on keeps its go, which only puts the list away.
  player.Tap(std::string(kWillowCell) + "/Btn");
  player.WaitUntilGone("InstanceEntryView");
  player.WaitUntilQuiet();
  EXPECT_FALSE(Islands()->IsSwitching);
  EXPECT_EQ(Islands()->InstanceId(), kWillow);
  EXPECT_EQ(server.Count<protos::SwitchInstanceReqData_C>(), 0);
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_INSTANCE));
  OpenIslands();
  GoHomeFromTheCache(home);
  player.Shot("home");
}

// The island's word that the player stands on it is lost on the way, at once or after a while,
// and the player sails home before it is sent again: home's own word takes its place, and the
// server keeps the player home.
TEST_F(IslandsJourney, HomeReachedBeforeTheIslandLeftIsToldAgainStaysHomeOnTheServer) {
  for (const double lag : {0.0, 3.0}) {
    SCOPED_TRACE(lag);
    server.Delay([lag](const JourneyServer::Send& send) {
      return send.id == protos::EnterInstance_C::kId && !send.isResend ? lag : 0;
    });
    server.Intercept(protos::EnterInstance_C::kId, 1, [](const JourneyServer::Send&, const auto&) {
      return sandbox::HttpReply{sandbox::HttpReply::kCutOff};
    });
    server.Forget();
    Islands()->TrySwitchInstance(kWillow);
    player.WaitUntil("the island's word to be sent",
                     [&] { return server.Count<protos::EnterInstance_C>() > 0; });
    Islands()->TrySwitchInstance(kHome);
    WaitForIsland();
    player.Wait(lag + 3);
    player.WaitUntilQuiet();

    ExpectFreeAt(kHome);
    EXPECT_EQ(server.Profile()->instanceId, kHome);
    server.Mend();
  }
}

// The cards of the list stand where they stood at its last opening, wherever the player is: the
// card of the island left selected went back to the pool at its selected size, the next list
// measured its cards by it and spread them, and a go was no longer where it had been.
TEST_F(IslandsJourney, TheCardsStandWhereTheyStoodAtTheLastOpening) {
  const auto places = [this] {
    std::vector<float> centres;
    for (int card = 0; card < 4; ++card) {
      const std::string cell =
          "InstanceEntryView/DuplicateRoot_0_Explore_Adventure/DuplicateRoot1GoParent/*[" +
          std::to_string(card) + "]/Root";
      centres.push_back(ScreenRect(player.Find(cell)).center().x);
    }
    return centres;
  };
  OpenIslands();
  const std::vector<float> atHome = places();
  player.Tap(std::string(kWillowCell) + "/Btn");
  WaitForIsland();
  for (const char* where : {"on the island", "opened again there"}) {
    OpenIslands();
    const std::vector<float> now = places();
    for (size_t card = 0; card < now.size(); ++card)
      EXPECT_NEAR(now[card], atHome[card], 1) << "card " << card << " " << where;
    player.Back();
    player.WaitUntilGone("InstanceEntryView");
  }
}

// On the list's first opening an open island's lock stands over its go button while the card
// fades in, and then opens; a quick click where the go button showed sails as the lock opens.
TEST_F(IslandsJourney, AQuickClickOnAnOpeningIslandsGoSails) {
  player.Tap(kIslandsButton);
  player.WaitFor("InstanceEntryView");
  player.Wait(0.3);
  const Vec2 go = screen_search::ScreenCentre(player.Find(std::string(kWillowCell) + "/Btn"));
  ASSERT_TRUE(player.Sees(std::string(kWillowCell) + "/DisBtn")) << "the lock is still shut";
  EXPECT_EQ(player.Reads(std::string(kWillowCell) + "/DisBtn/Text"), "Go");
  const Handle<Animator> opening = player.Find(std::string(kWillowCell) + "/Root")->Get<Animator>();
  player.WaitUntil("the card opens", [&opening] { return opening->Enabled(); }, 2);
  player.Click(ScreenPoint{go.x, go.y});
  WaitForIsland();
  EXPECT_EQ(Islands()->InstanceId(), kWillow);
}

// Before any duplicate runs their tabs stand locked behind one closed tab. The first opening of
// the main line's first island opens them: the closed tab's lock springs open where the player
// sees it, then the tab goes, and the entering of islands counts as learnt.
TEST_F(IslandsJourney, TheFirstIslandsOpeningOpensTheDuplicatesTabs) {
  constexpr char kClosedTab[] = "InstanceEntryView/ToggleGroupRoot/InstanceEntryToggle_closed";
  constexpr int kEnterIslands = 13;
  player.Tap(kIslandsButton);
  player.WaitFor(kClosedTab);
  player.Shot("the duplicates locked");
  const Handle<Node> lock = player.Find(std::string(kClosedTab) + "/Lock");
  player.WaitUntil("the lock to spring open", [&] { return lock->LocalScale().x > 1.2f; }, 3);
  EXPECT_TRUE(player.Sees(kClosedTab)) << "the tab stays while its lock opens";
  player.Shot("the duplicates' lock opening");
  player.WaitUntilGone(kClosedTab, 3);
  player.Wait(2.5);
  EXPECT_TRUE(Game::Guide()->CheckGuideIsCompleted(kEnterIslands));
  player.Back();
  player.WaitUntilGone("InstanceEntryView");
  OpenIslands();
  EXPECT_FALSE(player.Sees(kClosedTab)) << "the tabs stay open";
}

// The bubble of what an island pays hangs over the list on a clear close area: a quick click on a
// go that shows through it sails at once, where it only put the bubble away. A click beside the
// list puts only the bubble away.
TEST_F(IslandsJourney, AQuickClickOnAGoBesideAChestsBubbleSails) {
  OpenIslands();
  const std::string chest = std::string(kWillowCell) + "/Root/RewardImage";
  player.Tap(chest);
  player.WaitFor("InstanceFinishRewardTips/TipsRoot");
  player.Click(ScreenPoint{20, 20});
  player.WaitUntilGone("InstanceFinishRewardTips", 2);
  EXPECT_TRUE(player.Sees("InstanceEntryView"));

  player.OpenBy(chest, "InstanceFinishRewardTips/TipsRoot");
  player.Shot("a chest's bubble over the islands");
  const Rect go = ScreenRect(player.Find(std::string(kWillowCell) + "/Btn"));
  player.Click(ScreenPoint{go.x + go.width / 2, go.y + go.height / 2});
  WaitForIsland();
  EXPECT_EQ(Islands()->InstanceId(), kWillow);
  EXPECT_FALSE(player.Sees("InstanceFinishRewardTips"));
}

// Away from home the edit button is a developer's: the touches of a player leave it hidden.
TEST_F(IslandsJourney, AwayFromHomeATouchLeavesTheEditButtonHidden) {
  OpenIslands();
  player.Tap(std::string(kWillowCell) + "/Btn");
  WaitForIsland();
  player.Click(ScreenPoint{960, 980});
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("CommonView/ChangedModeBtn"));
}

// An island opens where the player left its camera; home opens on its first view each time.
// Islands open with the era, as their cards count it: a farmer at a lower level of experience
// sails to one all the same.
TEST_F(IslandsJourney, AnIslandOfThePlayersEraOpensWhateverTheLevelOfExperience) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).level = 1; });
  OpenIslands();
  player.Tap(std::string(kWillowCell) + "/Btn");
  WaitForIsland();
  EXPECT_EQ(Islands()->InstanceId(), kWillow);
  EXPECT_EQ(server.Profile()->instanceId, kWillow);
}

TEST_F(IslandsJourney, AnIslandKeepsItsCameraWhereThePlayerLeftItAndHomeStartsAfresh) {
  // Each island's scene has a camera of its own.
  const auto view = [] {
    const Handle<CameraController> camera = CameraController::Instance();
    const Vec3 at = camera->GetNode()->Position();
    return Vec3(at.x, at.y, camera->MainCamera()->orthographicSize);
  };
  const Vec3 homeFirst = view();
  OpenIslands();
  player.Tap(std::string(kWillowCell) + "/Btn");
  WaitForIsland();
  const Vec3 willowFirst = view();
  player.Drag(ScreenPoint{1200, 540}, {ScreenPoint{900, 600}});
  player.Wheel(ScreenPoint{960, 540}, 1);
  player.Wait(3);
  const Vec3 left = view();
  ASSERT_GT(glm::distance(left, willowFirst), 0.5f);

  OpenIslands();
  player.Tap("InstanceEntryView/GoHomeButton");
  WaitForIsland();
  EXPECT_LT(glm::distance(view(), homeFirst), 0.01f);
  OpenIslands();
  player.Tap(std::string(kWillowCell) + "/Btn");
  WaitForIsland();
  EXPECT_LT(glm::distance(view(), left), 0.01f);
}

// A switch that the server refuses, at once or after the bar has waited ten seconds, leaves the
// player on the island they were on, with its buildings, no loading bar and a screen that takes
// touches.
TEST_F(IslandsJourney, ARefusedSwitchLeavesThePlayerAtHomeAndFree) {
  const std::set<std::string> home = Buildings();
  for (const double lag : {0.0, 12.0}) {
    server.Refuse<protos::SwitchInstanceReqData_C>();
    server.Delay([lag](const JourneyServer::Send& send) {
      return send.id == protos::SwitchInstanceReqData_C::kId ? lag : 0;
    });
    Islands()->TrySwitchInstance(kWillow);
    player.Wait(lag + 3);
    player.WaitUntilQuiet();
    ExpectFreeAt(kHome);
    EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BUILDFARM));
    EXPECT_EQ(Buildings(), home);
  }
  player.Tap(kIslandsButton);
  player.WaitFor("InstanceEntryView");
}

// The server has taken the player over before its answer comes, and every reply meanwhile says
// so: a switch left unanswered past ten seconds waits behind its bar, where the player can play on
// no island, and the late answer sails.
TEST_F(IslandsJourney, AnUnansweredSwitchWaitsForItsLateAnswerAndSails) {
  server.Hold<protos::SwitchInstanceReqData_C>();
  Islands()->TrySwitchInstance(kWillow);
  player.Wait(11);
  server.Arrange([](sandbox::Player& farmer) { sandbox::AddExperience(farmer, 1); });
  player.Sync();
  EXPECT_TRUE(LoaderBarUI::GetLoaderBar()) << "the bar waits for the answer";
  EXPECT_TRUE(GameApp::Resolve<IGestureService>()->IsLockScreen(LockType::All));

  server.Release();
  WaitForIsland();
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_INSTANCE));
  ExpectFreeAt(kWillow);
  ExpectAllOn(kWillow);
}

// What grows at home while the player sails: the answer that grew it, asked for at home, comes
// while the switch waits or once the island is entered. The island sailed to shows only its own
// buildings, and home has the new growth on the way back.
TEST_F(IslandsJourney, GrowthAskedForAtHomeAndAnsweredAfterTheSwitchStaysAtHome) {
  struct Lags {
    const char* growthComes;
    double growth;
    double sail;
  };
  constexpr int kWeeds = 860004;
  const auto homeWeeds = [&] {
    return server.Look([&](sandbox::Player& farmer) {
      std::set<std::string> sids;
      for (const auto& weed : sandbox::IslandBuildingsOfKind(farmer, kHome, kWeeds))
        sids.insert(weed->sid);
      return sids;
    });
  };
  for (const Lags& lags : {Lags{"while the switch waits", 1, 3}, Lags{"on the island", 5, 0}}) {
    SCOPED_TRACE(lags.growthComes);
    const std::set<std::string> before = homeWeeds();
    server.Delay([lags](const JourneyServer::Send& send) {
      if (send.id == protos::GetPlantGrowthInfo_C::kId) return lags.growth;
      return send.id == protos::SwitchInstanceReqData_C::kId ? lags.sail : 0.0;
    });
    const int asked = server.Count<protos::GetPlantGrowthInfo_C>();
    player.WaitUntil(
        "the clocks of growth run out",
        [&] { return server.Count<protos::GetPlantGrowthInfo_C>() > asked; }, 20 * 60);
    Islands()->TrySwitchInstance(kWillow);
    player.Wait(lags.growth + lags.sail + 1);
    WaitForIsland();
    ExpectFreeAt(kWillow);
    ExpectAllOn(kWillow);
    const std::set<std::string> grown = homeWeeds();
    ASSERT_GT(grown.size(), before.size()) << "a weed grew at home";

    server.Mend();
    Islands()->TrySwitchInstance(kHome);
    WaitForIsland();
    ExpectFreeAt(kHome);
    for (const std::string& sid : grown) {
      const Ref<BuildingData> weed = GameApp::Resolve<IBuildingDataModule>()->GetBuilding(sid);
      ASSERT_TRUE(weed) << "weed " << sid;
      EXPECT_TRUE(World::Current()->HasBuilding(weed->Cell())) << "weed " << sid;
    }
  }
}

// A game closed while its switch waits comes back where the server put the player.
TEST_F(IslandsJourney, AGameClosedMidSwitchComesBackOnTheIslandAskedFor) {
  server.Hold<protos::SwitchInstanceReqData_C>();
  Islands()->TrySwitchInstance(kWillow);
  player.Wait(1);
  server.Release();
  player.Quit();
  player.Launch();
  player.WaitUntil("Willow Isle", [] {
    return ClientState::IsCurrent(ClientState::STATE_INSTANCE) && !LoaderBarUI::GetLoaderBar();
  });
  WaitForIsland();
  ExpectFreeAt(kWillow);
  ExpectAllOn(kWillow);
}

// A sandbox that stops while the switch waits for its answer, which is lost though the server has
// moved the player: a short stop is waited out behind the bar, whose resend the server answers as
// before; a long one offers the restart, above the bar, that comes back on the island asked for.
class IslandsJourneyOnARestartingServer : public IslandsJourney {
 protected:
  void SetUp() override {
    server.KeepPlayersOnDisk();
    IslandsJourney::SetUp();
  }
  void StopMidSwitch() {
    server.Hold<protos::SwitchInstanceReqData_C>();
    Islands()->TrySwitchInstance(kWillow);
    player.WaitUntil("the switch is asked for",
                     [&] { return server.Count<protos::SwitchInstanceReqData_C>() == 1; });
    server.Stop();
    // What the sandbox answers once it is back is let through.
    server.Release();
  }
  void WaitForWillow() {
    player.WaitUntil("Willow Isle", [] {
      return ClientState::IsCurrent(ClientState::STATE_INSTANCE) && !LoaderBarUI::GetLoaderBar();
    });
    WaitForIsland();
  }
  void ExpectOnWillow() {
    EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_INSTANCE));
    EXPECT_EQ(server.Profile()->instanceId, kWillow);
    ExpectFreeAt(kWillow);
    ExpectAllOn(kWillow);
  }
};

TEST_F(IslandsJourneyOnARestartingServer, AShortStopMidSwitchSailsOnItsResend) {
  StopMidSwitch();
  player.Wait(3);
  EXPECT_TRUE(LoaderBarUI::GetLoaderBar());
  server.Start();
  WaitForWillow();
  ExpectOnWillow();
}

TEST_F(IslandsJourneyOnARestartingServer, ALongStopMidSwitchOffersTheRestartThatReachesTheIsland) {
  StopMidSwitch();
  player.WaitUntil("the offer", [&] { return player.SeesText("The connection is unsteady"); });
  player.Shot("restart_offer_over_the_bar");
  player.Tap("Tip/MainBtn");
  player.Wait(20);
  server.Start();
  player.WaitUntil("the login", [&] { return server.Count<protos::LoginReqData_C>() == 2; });
  WaitForWillow();
  ExpectOnWillow();
}

// Away from every island, as in a battle, nothing is kept or cleared: the server is asked, and
// its answer enters the island on a screen that takes touches.
TEST_F(IslandsJourney, ASwitchFromABattleAsksForTheIslandAndEntersIt) {
  GameApp::Instance()->activeState(ClientState::STATE_BATTLE);
  player.WaitUntil("the heroes stand on the road", [] {
    const auto battle = GameBattleControllor::INSTANCE();
    return battle && battle->mDataInfo && !battle->mDataInfo->MygameObjects.empty();
  });
  server.Forget();
  Islands()->TrySwitchInstance(kWillow);
  WaitForIsland();
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_INSTANCE));
  EXPECT_EQ(server.Count<protos::SwitchInstanceReqData_C>(), 1);
  EXPECT_EQ(server.Profile()->instanceId, kWillow);
  ExpectFreeAt(kWillow);
  ExpectAllOn(kWillow);
}

// The chest of a finished island plays once the page shows its bar full, and pays once. The
// islands' own decorations, put down when the player first lands, leave the home's prosperity be.
TEST_F(IslandsJourney, FinishingAnIslandFillsItsBarAndItsChestPaysOnce) {
  const std::set<std::string> home = Buildings();
  const int prosperity = server.Profile()->prosperNum;
  ASSERT_GT(prosperity, 0);
  EXPECT_EQ(player.Reads("hud_main/txtProsperity"), std::to_string(prosperity));
  OpenIslands();
  player.Tap(std::string(kWillowCell) + "/Btn");
  WaitForIsland();
  FinishWillow();
  ASSERT_TRUE(std::ranges::count(Completed(), kWillowFinished));
  const int coins = server.Coins();
  const int diamonds = server.Diamonds();

  // Paid at once, the reward is counted on the top bar only once its chest has opened. The last
  // task's own reward flies in first and is counted as it lands.
  const auto barReads = [this] {
    return std::pair(player.Reads("hud_main/CoText"), player.Reads("hud_main/DiText"));
  };
  const auto paid = std::pair(std::to_string(coins), std::to_string(diamonds));
  player.WaitUntil("the last task's reward to land", [&] { return barReads() == paid; }, 15);
  const auto before = barReads();
  player.Tap(kIslandsButton);
  auto countedEarly = before;
  player.WaitUntil(
      "the chest's prize",
      [&] {
        if (barReads() != before) countedEarly = barReads();
        return player.Sees("RewardView");
      },
      30);
  EXPECT_EQ(countedEarly, before) << "counted before its chest opened";
  player.Shot("chest paid");
  EXPECT_EQ(server.Count<protos::TrySendReward_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + kWillowCoins);
  EXPECT_EQ(server.Diamonds(), diamonds + kWillowDiamonds);
  TakeTheChestOf(player, kWillowCell);
  EXPECT_EQ(barReads(), std::pair(std::to_string(coins + kWillowCoins),
                                  std::to_string(diamonds + kWillowDiamonds)));

  // A claim sent again pays nothing and lists nothing.
  bool answered = false;
  NetManager::Post(protos::TrySendReward_C(),
                   {kNoOwner, [&](const Ref<protos::TrySendReward_S>& reply) {
                      answered = true;
                      EXPECT_TRUE(reply->rewardBeanList.empty());
                    }});
  player.WaitUntilQuiet();
  EXPECT_TRUE(answered);
  EXPECT_EQ(server.Coins(), coins + kWillowCoins);

  // The next island of the line is open now, and is entered in the other instance state.
  EXPECT_FALSE(player.Sees(std::string(kAmberCell) + "/DisBtn"));
  player.Tap(std::string(kAmberCell) + "/Btn");
  WaitForIsland();
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_INSTANCE2));
  EXPECT_EQ(server.Profile()->instanceId, kAmber);
  player.Shot("amber");

  // The finished island has no go of its own; its picture sails back to its plots, and so does
  // the sign where its go would stand.
  OpenIslands();
  player.Shot("willow finished");
  EXPECT_FALSE(player.Sees(std::string(kWillowCell) + "/Btn"));
  EXPECT_EQ(player.Reads(std::string(kWillowCell) + "/closeSign/Done"), "Done!");
  player.Tap(std::string(kWillowCell) + "/Icon");
  WaitForIsland();
  EXPECT_EQ(server.Profile()->instanceId, kWillow);
  // On it, its go closes the page, and stands alone.
  OpenIslands();
  EXPECT_TRUE(player.Sees(std::string(kWillowCell) + "/Btn"));
  EXPECT_FALSE(player.Sees(std::string(kWillowCell) + "/closeSign/Done"));
  player.Tap(std::string(kAmberCell) + "/Btn");
  WaitForIsland();
  OpenIslands();
  player.Tap(std::string(kWillowCell) + "/closeSign/Done");
  WaitForIsland();
  EXPECT_EQ(server.Profile()->instanceId, kWillow);

  // Home again from what the client holds, with its buildings as they were.
  server.Forget();
  OpenIslands();
  GoHomeFromTheCache(home);
  EXPECT_EQ(server.Profile()->prosperNum, prosperity);
  EXPECT_EQ(player.Reads("hud_main/txtProsperity"), std::to_string(prosperity));
}

// A page put away before its chest opened leaves the top bar with what the server paid: the chest
// plays when the page opens again, and its prize is not counted a second time.
class UnopenedChestJourney : public IslandsJourney {
 protected:
  std::pair<std::string, std::string> BarReads() {
    return {player.Reads("hud_main/CoText"), player.Reads("hud_main/DiText")};
  }
  std::pair<std::string, std::string> Paid() {
    return {std::to_string(server.Coins()), std::to_string(server.Diamonds())};
  }
  static bool ChestWaits() {
    return bool(GameApp::Resolve<TimeLimitDuplicateDataModule>()->GetFinishRewardBean(kWillow));
  }
  // The claim that the page sends as it opens is answered only at the server's Release.
  void FinishWillowAndOpenItsPage() {
    OpenIslands();
    player.Tap(std::string(kWillowCell) + "/Btn");
    WaitForIsland();
    FinishWillow();
    _coins = server.Coins();
    server.Hold<protos::TrySendReward_C>();
    player.Tap(kIslandsButton);
    player.WaitFor("InstanceEntryView");
  }
  void ExpectTheBarToShowWhatWasPaid() {
    player.WaitUntilGone("InstanceEntryView", 3);
    player.WaitUntil("the payment", [] { return ChestWaits(); });
    player.Wait(5);
    ASSERT_EQ(server.Coins(), _coins + kWillowCoins);
    EXPECT_EQ(BarReads(), Paid()) << "the bar waits for a chest that no page shows";

    OpenIslands();
    player.WaitFor("RewardView", 30);
    TakeTheChestOf(player, kWillowCell);
    player.Wait(3);
    EXPECT_EQ(server.Count<protos::TrySendReward_C>(), 1);
    EXPECT_EQ(BarReads(), Paid()) << "the chest's prize is counted twice";
  }

 private:
  int _coins = 0;
};

TEST_F(UnopenedChestJourney, ThePageLeftBeforeThePaymentCame) {
  FinishWillowAndOpenItsPage();
  player.WaitUntil("the claim", [&] { return server.Count<protos::TrySendReward_C>() == 1; });
  player.Back();
  player.WaitUntilGone("InstanceEntryView", 3);
  player.Wait(3);
  server.Release();
  ExpectTheBarToShowWhatWasPaid();
}

// The hand of the next task points at the next island's go, and a quick tap sails before the
// payment came. The page waits, hidden, for the switch, and drops the chest from its queue; the
// chest waits in the module for the page's next opening.
TEST_F(UnopenedChestJourney, TheNextIslandSailedToBeforeThePaymentCame) {
  FinishWillowAndOpenItsPage();
  player.WaitUntil("the claim", [&] { return server.Count<protos::TrySendReward_C>() == 1; });
  player.Tap(std::string(kAmberCell) + "/Btn");
  player.WaitUntilGone("InstanceEntryView", 3);
  ExpectError("InstanceEntryView is hidden and drops the chest");
  server.Release();
  WaitForIsland();
  ASSERT_EQ(Islands()->InstanceId(), kAmber);
  ExpectTheBarToShowWhatWasPaid();
}

// In developer mode every switch asks the server, also for an island the cache holds.
class DeveloperIslandsJourney : public IslandsJourney {
 protected:
  void SetUp() override {
    player.settings = "[main]\ndeveloper = true\n";
    server.ListAsDeveloper();
    IslandsJourney::SetUp();
  }
  void SailTo(const std::string& button) {
    OpenIslands();
    player.Tap(button);
    WaitForIsland();
  }
};

TEST_F(DeveloperIslandsJourney, AnIslandAskedForAgainShowsItsOwnBuildings) {
  const std::set<std::string> home = Buildings();
  SailTo(std::string(kWillowCell) + "/Btn");
  const std::set<std::string> willow = Buildings();
  ASSERT_FALSE(willow.empty());
  SailTo("InstanceEntryView/GoHomeButton");
  EXPECT_EQ(Buildings(), home);

  SailTo(std::string(kWillowCell) + "/Btn");
  EXPECT_EQ(Islands()->InstanceId(), kWillow);
  EXPECT_EQ(Buildings(), willow) << "Willow Isle shows its own buildings, not the home's";
  EXPECT_EQ(server.Count<protos::SwitchInstanceReqData_C>(), 3) << "each switch asked the server";
  player.Shot("willow again");
}

// A refused switch to an island visited before leaves home's factories as they were, not the ones
// the other island left in the cache.
TEST_F(DeveloperIslandsJourney, ARefusedSwitchKeepsHomesFactories) {
  SailTo(std::string(kWillowCell) + "/Btn");
  SailTo("InstanceEntryView/GoHomeButton");
  const std::set<std::string> factories = Factories();
  ASSERT_FALSE(factories.empty());

  server.Refuse<protos::SwitchInstanceReqData_C>();
  Islands()->TrySwitchInstance(kWillow);
  player.Wait(3);
  player.WaitUntilQuiet();
  ExpectFreeAt(kHome);
  EXPECT_EQ(Factories(), factories);
}

// A duplicate's map is held under its run, also when the rest of what the cove's last visit left
// is missing: every visit after the first comes from what the client holds.
class CoveSwitchJourney : public lantern_cove::CoveJourney {
 protected:
  void SailTo(int island) {
    GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(island);
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
    if (player.Sees("ActivityGift_NewPresent")) player.Back();
    player.WaitUntilQuiet();
  }
};

TEST_F(CoveSwitchJourney, TheCoveIsKeptUnderItsRunWhenItsRectangleIsMissing) {
  using lantern_cove::kCove;
  SailTo(kCove);
  SailTo(kHome);
  // Asking with another holder drops the entry, as nothing else here can.
  DataCacheProvider::Instance().GetCacheData(kCove, protos::RefeshBuildingByRect_C::kId, -1);
  SailTo(kCove);
  EXPECT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), kCove);
  SailTo(kHome);
  SailTo(kCove);
  EXPECT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), kCove);
  EXPECT_EQ(server.Count<protos::SwitchInstanceReqData_C>(), 1) << "only the first visit asked";
}

// Fireflies drift over the cove before its camera, and stay behind when the player sails home.
TEST_F(CoveSwitchJourney, TheCovesFirefliesDriftOverItAlone) {
  constexpr char kFireflies[] = "InstanceCameraEffectView/*/Fireflies";
  SailTo(lantern_cove::kCove);
  player.Wait(3);  // Until they have spread.
  EXPECT_TRUE(player.Sees(kFireflies));
  player.Shot("fireflies over the cove");
  SailTo(kHome);
  EXPECT_FALSE(player.Sees(kFireflies));
}

// The sample schedule's run of the cove wears its lantern festival: the cove and the lighthouse
// take the festival's titles, and the reef, which the festival leaves, keeps its own.
TEST_F(IslandsJourney, TheSchedulesCoveRunWearsItsFestival) {
  StartTheSampleScheduleAfter(kCoveOpensAfterMs);
  OpenIslands();
  constexpr char kCoveCells[] =
      "InstanceEntryView/DuplicateRoot_0_Adventure_Adventure/DuplicateRoot1GoParent/*";
  const auto name = [&](int cell) {
    return player.Reads(Format("{0}[{1}]/Root/Name", kCoveCells, cell));
  };
  player.Shot("the cove in its festival");
  EXPECT_EQ(name(0), "Festival Cove");
  EXPECT_EQ(name(1), "Lantern Reef");
  EXPECT_EQ(name(2), "Festival Beacon");
}

// What an island pays hangs below its chest and leaves the go of every card clear, so that a tap
// on the go sails while the bubble is up.
TEST_F(IslandsJourney, AChestsBubbleLeavesEveryGoClear) {
  StartTheSampleScheduleAfter(kCoveOpensAfterMs);
  OpenIslands();
  const std::string cove =
      "InstanceEntryView/DuplicateRoot_0_Adventure_Adventure/DuplicateRoot1GoParent/*[0]";
  player.Tap(cove + "/Root/RewardImage");
  player.WaitFor("InstanceFinishRewardTips/TipsRoot");
  player.Wait(0.5);
  player.Shot("the cove's chest told of");
  const Rect bubble = ScreenRect(player.Find("InstanceFinishRewardTips/TipsRoot"));
  for (const Handle<Node>& cell : player.Find(cove)->Parent()->Children()) {
    const Handle<Node> go = cell->FindDeep("Btn");
    if (!go || !go->ActiveInTree()) continue;
    EXPECT_FALSE(ScreenRect(go).Overlaps(bubble)) << cell->FindDeep("Name")->Path();
  }
  player.Tap(cove + "/Root/Btn");
  WaitForIsland();
  EXPECT_EQ(Islands()->InstanceId(), lantern_cove::kCove);
}

// A duplicate's countdown stands on a pill over the list; the main line alone shows no empty one.
TEST_F(IslandsJourney, ADuplicatesCountdownStandsOnItsPill) {
  constexpr char kPill[] = "InstanceEntryView/ToggleGroupTimePill";
  OpenIslands();
  EXPECT_FALSE(player.Sees(kPill)) << "no duplicate runs";
  player.Back();
  player.WaitUntilGone("InstanceEntryView");

  StartTheSampleScheduleAfter(kCoveOpensAfterMs);
  OpenIslands();
  player.WaitFor(kPill);
  player.Shot("the cove's countdown");
  const std::string time = std::string(kPill) + "/ToggleGroupTimeText";
  EXPECT_THAT(player.Reads(time), testing::HasSubstr(">06</size><size=30>D</size>"));
  const Rect pill = ScreenRect(player.Find(kPill));
  const Rect text = ScreenRect(player.Find(time));
  EXPECT_EQ(pill.Intersection(text), text) << "the countdown lies on its pill";
  EXPECT_FALSE(pill.Overlaps(ScreenRect(player.Find("InstanceEntryView/BgImage"))))
      << "the pill stands above the list";
}

// The sample season beside the cove: Driftwood Bay waits in a tab of its own that only says it
// opens soon; once Ocean Isle runs it has its own tab apart from the others, whose button tells of
// it.
TEST_F(IslandsJourney, TheSeasonsComingIslandWaitsInItsTabAndTheSpecialIslandStandsApart) {
  StartTheSampleScheduleAfter(kCoveOpensAfterMs);
  OpenIslands();
  constexpr char kBayTab[] = "InstanceEntryView/ToggleGroupRoot/InstanceEntryToggle1";
  ASSERT_TRUE(player.Sees(kBayTab));
  EXPECT_FALSE(player.Sees("InstanceEntryView/AdventureInstanceBtn"));
  player.Tap(kBayTab);
  player.WaitUntil("the tip", [&] { return player.SeesText("This island opens soon"); });
  player.Shot("the bay opens soon");
  EXPECT_EQ(player.Reads("InstanceEntryView/TitleText"), "Lantern Cove") << "the cove stays chosen";
  player.Back();
  player.WaitUntilGone("InstanceEntryView");

  StartTheSampleScheduleAfter(kOceanOpensAfterMs);
  OpenIslands();
  ASSERT_TRUE(player.Sees(kOceanTab));
  player.Tap(std::string(kOceanTab) + "/AdventureInstanceBtn_InstanceEntryToggle");
  player.Wait(2);
  player.Shot("ocean isle's own tab");
  EXPECT_EQ(player.Reads("InstanceEntryView/TitleText"), "Ocean Isle");
  // The slider of the duplicates begun lies under their two tabs, the cove's and the bay's.
  const Rect slider = ScreenRect(player.Find("InstanceEntryView/AwardSlider"));
  const Rect cove =
      ScreenRect(player.Find("InstanceEntryView/ToggleGroupRoot/InstanceEntryToggle0"));
  const Rect bay =
      ScreenRect(player.Find("InstanceEntryView/ToggleGroupRoot/InstanceEntryToggle1"));
  EXPECT_TRUE(player.Sees("InstanceEntryView/AwardSlider"));
  EXPECT_NEAR(slider.x, cove.x, 6);
  EXPECT_NEAR(slider.x + slider.width, bay.x + bay.width, 6);
  EXPECT_FALSE(player.Sees("InstanceEntryView/OarBtn"));
  player.Tap("InstanceEntryView/SpecialInstanceBtn");
  player.WaitFor("Ocean_Adventure");
  player.Shot("ocean isle told of");
  player.Back();
  player.WaitUntilGone("Ocean_Adventure");
  EXPECT_TRUE(player.Sees("InstanceEntryView"));
}

// On Ocean Isle, the special island, an item's way to where it is made looks only among the
// island's own sources, and cheese, made nowhere there, says so instead of leading home.
TEST_F(IslandsJourney, OnTheSpecialIslandAMaterialMadeNowhereThereSaysSo) {
  constexpr int kCheese = 1302;
  StartTheSampleScheduleAfter(kOceanOpensAfterMs);
  OpenIslands();
  player.Tap(std::string(kOceanTab) + "/AdventureInstanceBtn_InstanceEntryToggle");
  player.Wait(2);
  player.Tap("InstanceEntryView/=Go");
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  while (player.Sees("ActivityGift_NewPresent")) player.Back();
  ASSERT_EQ(Injected<IInstanceDataModule>()->InstanceData()->Id, 110111);

  EXPECT_TRUE(Skip::Helper()->SkipWithItemId(kCheese, true, true, false));
  player.Wait(0.5);
  player.Shot("cheese is made nowhere on ocean isle");
  EXPECT_TRUE(player.SeesText(Game::Localize("Map_No_Find_Materials")));
  EXPECT_EQ(Injected<IInstanceDataModule>()->InstanceData()->Id, 110111);
}

// Once Ocean Isle's islands are done its tab's own countdown takes the place of the one on its
// icon; a done duplicate's countdown shows whole under its tab.
TEST_F(IslandsJourney, AFinishedIslandsTabShowsOneWholeCountdown) {
  server.Arrange([](sandbox::Player& farmer) {
    for (const int finished : {41101, 41102, 40101, 40102, 40103})
      sandbox::CompleteTask(farmer, finished);
  });
  StartTheSampleScheduleAfter(kOceanOpensAfterMs);
  OpenIslands();
  const std::string tab = std::string(kOceanTab) + "/AdventureInstanceBtn_InstanceEntryToggle";
  player.WaitFor(tab + "/TimerLabelImage", 3);
  player.Shot("ocean isle and the cove done");
  EXPECT_EQ(player.Find(tab + "/IconImage/AdventureInstanceBtnText")->LocalScale().x, 0);
  const Rect strip = ScreenRect(player.Find("InstanceEntryView/ScrollViewTogglet"));
  const Rect countdown = ScreenRect(
      player.Find("InstanceEntryView/ToggleGroupRoot/InstanceEntryToggle0/TimerLabelImage"));
  EXPECT_EQ(strip.Intersection(countdown), countdown) << "the cove's countdown is not cut";
}

// Away from home an island's region is open when the unlocked tiles of the island the player is on
// hold it; the home island's own regions have no say there.
TEST_F(CoveSwitchJourney, AwayFromHomeAnIslandsRegionIsReadFromTheIslandsUnlockedTiles) {
  SailTo(lantern_cove::kCove);
  const auto homeRegions = GameApp::Resolve<IRegionDataModule>();
  const std::vector<int> tiles = GameApp::Resolve<IUnlockTileDataModule>()->GetUnlockLTileInfo();
  ASSERT_FALSE(tiles.empty());
  const auto onTheCove =
      std::ranges::find_if(tiles, [&](int region) { return !homeRegions->IsUnlockRegion(region); });
  ASSERT_NE(onTheCove, tiles.end()) << "a region open on the cove alone";
  const auto willowWithRegion = [](int region) {
    auto row = MakeRef<Instance_Data>(*Instance_Data::Get(kWillow));
    row->Region = region;
    row->Task.clear();
    return MakeRef<InstanceEntryItemParam>(row);
  };
  std::string describe = "before";
  EXPECT_TRUE(willowWithRegion(*onTheCove)->IsOpen(describe));
  EXPECT_EQ(describe, "");
  constexpr int kNoSuchRegion = 999999;
  EXPECT_FALSE(willowWithRegion(kNoSuchRegion)->IsOpen(describe));
  EXPECT_EQ(describe, Game::LocalizationService()->GetRawString("btn_finishregion"));
}

// A player who sails away while the start-up screen is still fading out, before the chain of popups
// after the login has begun, has the tasks that the login brought on the island sailed to and back
// at home, where the chain never began and held them for ever.
TEST_F(IslandsJourney, SailingAwayAsTheStartUpScreenFadesKeepsTheLoginsTasks) {
  const auto tasksDiffer = [&] {
    const Holdings truth =
        server.Look([](sandbox::Player& farmer) { return Holdings::OfTheServer(farmer); });
    const Holdings client = Holdings::OfTheClient();
    std::vector<std::string> wrong;
    for (const std::string& line : Differences(client, truth)) {
      if (line.starts_with("task ")) wrong.push_back(line);
    }
    return wrong;
  };
  player.Quit();
  player.Launch();
  player.WaitUntil("the start-up screen fading out", [&] {
    if (player.Sees("UserAgreementView")) player.Tap("UserAgreementView/Confirm");
    return LoaderBarUI::GetLoaderBar() && player.Sees("MainTaskView");
  });
  Islands()->TrySwitchInstance(kWillow);
  player.WaitUntil("Willow Isle", [] {
    return ClientState::IsCurrent(ClientState::STATE_INSTANCE) && !LoaderBarUI::GetLoaderBar();
  });
  WaitForIsland();
  EXPECT_THAT(tasksDiffer(), testing::IsEmpty()) << "on Willow Isle";
  OpenIslands();
  player.Tap("InstanceEntryView/GoHomeButton");
  WaitForIsland();
  EXPECT_THAT(tasksDiffer(), testing::IsEmpty()) << "at home again";
  EXPECT_FALSE(GameApp::Resolve<IEnterGamePopupImpl>()->IsPopped());
}

// The island shows through the fading loading screen of a login and takes taps: a switch asked
// for then and refused takes the bar away under its fade, and the island is handed over all the
// same, where it stayed loading for good.
TEST_F(IslandsJourney, ASwitchRefusedAsTheLoginFadesStillHandsTheIslandOver) {
  player.Quit();
  player.Launch();
  player.WaitUntil("the island through the fading screen", [&] {
    if (player.Sees("UserAgreementView")) player.Tap("UserAgreementView/Confirm");
    const Handle<LoaderBarUI> bar = LoaderBarUI::GetLoaderBar();
    const Handle<CanvasGroup> group = bar ? bar->GetNode()->Get<CanvasGroup>() : nullptr;
    return group && !group->blocksRaycasts;
  });
  server.Refuse<protos::SwitchInstanceReqData_C>();
  Islands()->TrySwitchInstance(kWillow);
  player.Wait(3);
  player.WaitUntilQuiet();
  ExpectFreeAt(kHome);
  EXPECT_TRUE(JourneyPlayer::IslandIsPlayable());
  player.Tap(kIslandsButton);
  player.WaitFor("InstanceEntryView");
}

}  // namespace
}  // namespace thornvale
