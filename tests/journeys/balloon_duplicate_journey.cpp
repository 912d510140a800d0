#include <functional>
#include <optional>
#include <set>

#include "account/icons/jump_func.h"
#include "battle/battle_boss_selected_data_module.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/game_battle_controllor.h"
#include "buildings/building_data_module.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "heroes/player_data.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "net/net_manager.h"
#include "protos/battle.h"
#include "protos/building.h"
#include "protos/duplicate.h"
#include "sandbox/balloon_flights.h"
#include "sandbox/heroes.h"
#include "tests/support/heroes.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kAirportLevel = 6;
constexpr int kBramble = 1;
constexpr int kBog = 2;
constexpr int kSorrelCard = 23002;
constexpr char kShow[] = "BallonDuplicateShowView";
constexpr char kItems[] = "BallonDuplicateShowView/Content/*";
constexpr char kTasks[] = "BallonDuplicateTaskView/TaskItemRoot/*";

class BalloonDuplicateJourney : public Journey {
 protected:
  Ref<BallonDuplicateDataModule> Balloon() { return GameApp::Resolve<BallonDuplicateDataModule>(); }

  // A farmer at the airport's level, logged in again after `arrange` so that the login brings it.
  void EnterAtTheAirport(const std::function<void(sandbox::Player&)>& arrange = {}) {
    player.EnterIsland();
    server.SetLevel(kAirportLevel);
    if (arrange) server.Arrange(arrange);
    player.Restart();
    player.WaitUntilQuiet();
  }

  // The tasks of a flight of the list, with the first task's fight button.
  void OpenFlight(int index) {
    player.Tap(std::string(kItems) + "[" + std::to_string(index) + "]");
    player.WaitFor(std::string(kTasks) + "[0]/Award/FightBtn");
    player.WaitUntilQuiet();
  }

  void OpenFlights() {
    NetManager::Post(protos::GetBallonDuplicateInfo_C());
    OpenView(kShow);
    player.WaitFor(std::string(kItems) + "[1]/CountTxt");
    player.WaitUntilQuiet();
  }
  // The bosses that stand on the field, one after another, until the view shows.
  std::set<int> BossesFoughtUntil(const std::string& view) {
    std::set<int> bosses;
    player.WaitUntil(
        "the fight ends with " + view,
        [&] {
          if (const auto battle = GameBattleControllor::INSTANCE())
            bosses.insert(battle->mBossDataInfo->bossId);
          return player.Sees(view);
        },
        300);
    return bosses;
  }
};

TEST_F(BalloonDuplicateJourney, TheLoginBringsTheFlightsAndAFlightsTasksComeWithItsProgress) {
  EnterAtTheAirport([](sandbox::Player& farmer) {
    auto& flights = farmer.Part<sandbox::BalloonFlights>();
    flights.used[kBog] = 2;
    flights.progress[kBramble] = 1;
  });

  const auto balloon = Balloon();
  ASSERT_EQ(balloon->AllDuplicateShow().size(), 2u) << "the login carries both flights";
  EXPECT_TRUE(balloon->isChallengeChance());
  EXPECT_GT(balloon->GetRefreshSeconds(), 0) << "the flights renew at the next day";
  EXPECT_EQ(balloon->AllDuplicateTypeDic().at(kBramble), -1) << "no task fetched yet";
  EXPECT_EQ(balloon->GetBossList(kBramble, false).size(), 2u);
  EXPECT_EQ(balloon->GetBossList(kBramble, true).size(), 1u) << "the second needs level 8";

  OpenFlights();
  EXPECT_EQ(player.Count(kItems), 2);
  EXPECT_EQ(player.Reads(std::string(kItems) + "[0]/Name"), "To the Bramble Den");
  EXPECT_EQ(player.Reads(std::string(kItems) + "[0]/CountTxt"), "Challenges left: 3/3");
  EXPECT_EQ(player.Reads(std::string(kItems) + "[1]/CountTxt"),
            "Challenges left: <color=red>0</color>/2")
      << "a flight with its challenges used shows a red 0";
  player.Shot("balloon flights");

  player.Tap(std::string(kItems) + "[0]");
  player.WaitUntilGone(kShow);
  player.WaitFor("BallonDuplicateTaskView/CloseBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetBallonDuplicateTask_C>(), 1);
  EXPECT_EQ(balloon->CurChooseTaskType(), kBramble);
  EXPECT_EQ(balloon->AllTask(), (std::vector<int>{101, 102}));
  EXPECT_EQ(balloon->AllDuplicateTypeDic().at(kBramble), 1) << "the server's progress";
  EXPECT_EQ(player.Count(kTasks), 2);
  EXPECT_FALSE(player.Sees(std::string(kTasks) + "[1]/Award")) << "the second task asks level 8";
  EXPECT_TRUE(player.Sees(std::string(kTasks) + "[0]/Award/FightBtn")) << "the open one is chosen";
  EXPECT_EQ(player.Reads(std::string(kTasks) + "[0]/Award/FightBtn/FightCount"), "3/3");
  const auto binder = FindViewBinder(Game::UI()->GetOpenedView("BallonDuplicateTaskView"));
  ASSERT_TRUE(binder);
  EXPECT_EQ(binder->FindByID(1), player.Find(std::string(kTasks) + "[0]/Award/FightBtn"))
      << "a guide points at the first task's fight button";
  player.Shot("balloon tasks");

  // Closing the tasks goes back to the flights.
  player.Tap("BallonDuplicateTaskView/CloseBtn");
  player.WaitFor(std::string(kItems) + "[1]/CountTxt");
  player.WaitUntilQuiet();

  // Asking for the flights again forgets the progress until the tasks come again.
  NetManager::Post(protos::GetBallonDuplicateInfo_C());
  player.WaitUntilQuiet();
  EXPECT_EQ(balloon->AllDuplicateTypeDic().at(kBramble), -1);
}

// A go-to link to the tasks opens the flight it names once the balloon stands on the island; before
// that it points at the door where the balloon is won, and with neither it says the way is closed.
// Each answers the link, and none goes back to the flights.
TEST_F(BalloonDuplicateJourney, AGoToLinkLeadsByWhatStandsOnTheIsland) {
  constexpr int kBalloon = 43050256;
  constexpr int kDoor = 43050001;
  const struct {
    int building;
    bool led;
    int infoAsked;
  } cases[] = {{kBalloon, true, 1}, {kDoor, true, 0}, {0, false, 0}};
  EnterAtTheAirport();
  for (const auto& [building, led, infoAsked] : cases) {
    SCOPED_TRACE(building);
    const auto buildings = GameApp::Resolve<IBuildingDataModule>();
    if (building != 0) {
      const auto stands = MakeRef<protos::Building>();
      stands->sid = "link" + std::to_string(building);
      stands->cid = building;
      stands->x = island::kFreeCell.x;
      stands->y = island::kFreeCell.y;
      buildings->LocalUpdateData({stands});
    }
    server.Forget();
    std::optional<bool> answer;
    OpenView("BallonDuplicateTaskView",
             JumpFunc{std::to_string(kBog), {kNoOwner, [&answer](bool yes) { answer = yes; }}});
    player.Wait(1);
    player.WaitUntilQuiet();
    EXPECT_EQ(answer, led);
    EXPECT_EQ(server.Count<protos::GetBallonDuplicateInfo_C>(), infoAsked);
    EXPECT_FALSE(player.Sees(kShow)) << "a link does not go back to the flights";
    if (building == kBalloon) {
      ASSERT_EQ(server.Count<protos::GetBallonDuplicateTask_C>(), 1);
      EXPECT_EQ(server.Only<protos::GetBallonDuplicateTask_C>()->id, kBog);
      player.WaitFor("BallonDuplicateTaskView/CloseBtn");
      EXPECT_EQ(Balloon()->CurChooseTaskType(), kBog);
      player.Tap("BallonDuplicateTaskView/CloseBtn");
      player.WaitFor(kShow);
      player.Back();
      player.WaitUntilGone(kShow);
    } else if (building == kDoor) {
      EXPECT_FALSE(player.Sees("BallonDuplicateTaskView"));
      EXPECT_LT(player.FromMiddle(island::kFreeCell), 100) << "the camera went to the door";
      player.Shot("a link points at the balloon's door");
    } else {
      EXPECT_FALSE(player.Sees("BallonDuplicateTaskView"));
      EXPECT_TRUE(player.SeesText("Sharing is not open yet."));
    }
    if (building != 0) buildings->LocalRemoveData({"link" + std::to_string(building)});
    player.Wait(3);
  }
}

TEST_F(BalloonDuplicateJourney, TheChosenTasksFightButtonFightsItsBossesInTurnAndReportsTheTask) {
  EnterAtTheAirport();
  OpenFlights();
  OpenFlight(0);
  const int coins = server.Coins();
  player.Tap(std::string(kTasks) + "[0]/Award/FightBtn");
  player.WaitFor("BossBattleView");
  player.WaitUntilQuiet();
  EXPECT_EQ(Balloon()->CurChooseTaskId(), 101);
  const auto report = server.Only<protos::BossBattle_C>();
  EXPECT_EQ(report->fightingDuplicateType, 1);
  EXPECT_EQ(report->fightingDuplicateId, kBramble);
  EXPECT_EQ(report->fightingDuplicateTaskId, 101);
  EXPECT_FALSE(player.Sees("BallonDuplicateTaskView"));
  EXPECT_FALSE(player.Sees(kShow)) << "the fight does not go back to the flights";
  EXPECT_EQ(server.Coins(), coins + 80) << "the task's rewards, once";
  server.Look([](sandbox::Player& farmer) {
    const auto& flights = farmer.Part<sandbox::BalloonFlights>();
    EXPECT_EQ(flights.used.at(kBramble), 1) << "one challenge taken";
    EXPECT_EQ(flights.progress.at(kBramble), 1) << "the flight's next chapter opens";
    return 0;
  });
  // Both of the task's bosses are fought on the field, and the result comes after the second.
  EXPECT_EQ(BossesFoughtUntil("WinView"), (std::set<int>{1, 2}));
  EXPECT_TRUE(player.Sees("WinView/GoNext"));
  EXPECT_FALSE(player.Sees("WinView/GoNextLevel"));
  EXPECT_EQ(server.Count<protos::BossBattle_C>(), 1);
}

// A flight's tasks that come while those of the flight tapped before are shown take their place, so
// that the tasks on the screen are those of the flight that the fight reports, where the cells of
// the earlier flight stayed and their fight went out with the later flight and was refused.
TEST_F(BalloonDuplicateJourney, TheTasksOfTheFlightTappedLastTakeThePlaceOfThoseShown) {
  EnterAtTheAirport();
  OpenFlights();
  server.Delay([](const JourneyServer::Send& send) {
    if (send.id != protos::GetBallonDuplicateTask_C::kId) return 0.0;
    return protos::Parse<protos::GetBallonDuplicateTask_C>(send.Envelope()->data->info.value())
                       ->id == kBramble
               ? 2.0
               : 4.0;
  });
  player.Tap(std::string(kItems) + "[0]");
  player.Tap(std::string(kItems) + "[1]");
  player.WaitUntilQuiet();
  EXPECT_EQ(Balloon()->CurChooseTaskType(), kBog);
  EXPECT_EQ(player.Reads("BallonDuplicateTaskView/TitleTxt"), "To the Bog Hollow");
  ASSERT_EQ(player.Count(kTasks), 2);
  player.Tap(std::string(kTasks) + "[0]/Award/FightBtn");
  player.WaitFor("BossBattleMaskView");  // The frogs' comic opens the bog's first fight.
  EXPECT_EQ(Balloon()->CurChooseTaskId(), 201);
}

// The bog's first task opens with the toad king, whom the first heroes cannot beat: the lost fight
// is not reported, so nothing is paid and no challenge is taken.
TEST_F(BalloonDuplicateJourney, ALostFightIsNotReported) {
  EnterAtTheAirport();
  OpenFlights();
  // The toad king's comic was seen at an earlier challenge.
  Game::Storage()->UserSave("BossChallengeIds", std::vector<int>{4});
  OpenFlight(1);
  const int coins = server.Coins();
  player.Tap(std::string(kTasks) + "[0]/Award/FightBtn");
  player.WaitFor("LoseView", 300);
  EXPECT_EQ(server.Count<protos::BossBattle_C>(), 0);
  EXPECT_EQ(server.Coins(), coins);
  server.Look([](sandbox::Player& farmer) {
    EXPECT_FALSE(farmer.Part<sandbox::BalloonFlights>().used.contains(kBog));
    return 0;
  });
}

// Sorrel alone at level 2 fells the task's first boss but not its second: the field fights on to
// the second and ends lost, and a task whose bosses did not all fall is not reported.
TEST_F(BalloonDuplicateJourney, AWinOverTheFirstBossAndALossToTheSecondEndsLostUnreported) {
  EnterAtTheAirport([](sandbox::Player& farmer) { heroes::RaiseCard(farmer, kSorrelCard, 2); });
  OpenFlights();
  OpenFlight(0);
  // Bramble, the first of the list, out of the team.
  player.Tap("BallonDuplicateTaskView/battlePanelBtn");
  player.WaitFor("ChooseHeroView/Content/*[0]");
  player.WaitUntilQuiet();
  player.Tap("ChooseHeroView/Content/*[0]");
  player.WaitUntilQuiet();
  const auto team = Injected<BattleBossSelectedDataModule>();
  ASSERT_EQ(team->SelectedPlayerCount(), 1);
  ASSERT_EQ(team->mDicSelectedPlayer.begin()->second->CardID, kSorrelCard);
  player.Tap("ChooseHeroView/BtnClose");
  player.WaitUntilGone("ChooseHeroView");
  player.Tap(std::string(kTasks) + "[0]/Award/FightBtn");
  EXPECT_EQ(BossesFoughtUntil("LoseView"), (std::set<int>{1, 2}));
  EXPECT_EQ(server.Count<protos::BossBattle_C>(), 0);
  player.Tap("LoseView/Icon_ui_Button001");
  player.WaitUntilGone("LoseView");
}

// The task view's boss opens its story, its chain and the team; taking every hero out of the team
// leaves the fight button asking for one.
TEST_F(BalloonDuplicateJourney, TheTeamIsChosenForTheTasksBoss) {
  EnterAtTheAirport();
  OpenFlights();
  OpenFlight(0);
  player.Shot("balloon task boss");

  player.OpenBy("BallonDuplicateTaskView/hintPanelBtn", "BattleBossInfoTip");
  player.Back();
  player.WaitUntilGone("BattleBossInfoTip");
  player.OpenBy("BallonDuplicateTaskView/nextPanelBtn", "BattleBossProcessView");
  player.Back();
  player.WaitUntilGone("BattleBossProcessView");

  player.Tap("BallonDuplicateTaskView/battlePanelBtn");
  player.WaitFor("ChooseHeroView/Content/*[0]");
  player.WaitUntilQuiet();
  player.Shot("balloon team");
  const std::string full = player.Reads("ChooseHeroView/MainTitle");
  EXPECT_NE(full, "Your team(0/3)");
  const int heroes = player.Count("ChooseHeroView/Content/*");
  for (int i = 0; i < heroes; ++i) {
    if (Injected<BattleBossSelectedDataModule>()->SelectedPlayerCount() == 0) break;
    player.Tap("ChooseHeroView/Content/*[" + std::to_string(i) + "]");
    player.WaitUntilQuiet();
  }
  EXPECT_EQ(player.Reads("ChooseHeroView/MainTitle"), "Your team(0/3)");
  EXPECT_FALSE(Balloon()->CanFight);
  player.Tap("ChooseHeroView/BtnClose");
  player.WaitUntilGone("ChooseHeroView");
  player.Tap(std::string(kTasks) + "[0]/Award/FightBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.SeesText("Choose your team first"));
  EXPECT_EQ(server.Count<protos::BossBattle_C>(), 0);
}

TEST_F(BalloonDuplicateJourney, WithEveryChallengeUsedNoneIsLeft) {
  EnterAtTheAirport([](sandbox::Player& farmer) {
    auto& flights = farmer.Part<sandbox::BalloonFlights>();
    flights.used[kBramble] = 3;
    flights.used[kBog] = 2;
  });
  EXPECT_FALSE(Balloon()->isChallengeChance());
}

}  // namespace
}  // namespace thornvale
