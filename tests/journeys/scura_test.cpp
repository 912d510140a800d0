#include "protos/scura.h"
#include "activities/battle_pass/battle_pass_data_module.h"
#include "activities/scura/views/time_limit_activity_cells.h"
#include "activities/scura/views/time_limit_activity_view.h"
#include "core/container.h"
#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "navigation/skip.h"
#include "protos/ranking.h"
#include "sandbox/scura.h"
#include "services/activities/activity_type.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "tasks/main_task_module.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/running_activity.h"
#include "tests/support/screen_search.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kEntrance[] = "CommonView/TimeLimitActivityBtn";
constexpr char kView[] = "ScuraActivityView";
constexpr char kRules[] = "TimeLimitActivityTipsView";
constexpr char kSeed[] = "DialogFarmCropsPlant/Seed1";
constexpr char kFirstCell[] = "ScuraActivityView/OrderGroup/*[0]";
constexpr int kScura = 1;
constexpr int kBatch = 199;
constexpr int kGroup = 101;
constexpr int kLevel = 4;
constexpr int kUsed = 2;
constexpr int kTaken = 1;
constexpr int kOffered = 0;
constexpr int kScuraTask = 4030003;
constexpr char kScuraGuide[] = "sikula_1";

class ScuraJourney : public Journey {
 protected:
  void EnterWithScura(std::function<void(sandbox::Player&)> arrange = {}) {
    server.Arrange([arrange](sandbox::Player& farmer) {
      RunAlone(farmer, kScura, kBatch)->giftGroupId = kGroup;
      if (arrange) arrange(farmer);
    });
    server.SetLevel(kLevel);
    player.EnterIsland();
    player.WaitFor(kEntrance, 3);
  }
  // The first opening shows the rules first.
  void OpenBoard(bool first = false) {
    player.Tap(kEntrance);
    if (first) {
      player.WaitFor(std::string(kRules) + "/CloseBtn", 3);
      player.Wait(1);
      player.Tap(std::string(kRules) + "/CloseBtn");
      player.WaitUntilGone(kRules);
    }
    player.WaitFor("ScuraActivityView/CloseBtn", 3);
  }
  void CloseBoard() {
    player.Tap("ScuraActivityView/CloseBtn");
    player.WaitUntilGone(kView);
  }
  // Where a jump text names it, as the activity centre's does.
  void OpenWindow(bool first = false) {
    Skip::ByActivity(ActivityType::QuenloLibrary, 0, false, false);
    if (first) {
      player.WaitFor(std::string(kRules) + "/CloseBtn", 3);
      player.Wait(1);
      player.Tap(std::string(kRules) + "/CloseBtn");
      player.WaitUntilGone(kRules);
    }
    player.WaitFor("TimeLimitActivityView/CloseBtn", 3);
    player.Wait(1);
    player.WaitUntilQuiet();
  }
  // A settled board of 90 points, whose group list the window opens on as the player's row counts.
  void OpenTheGroupList() {
    EnterWithScura([](sandbox::Player& farmer) {
      sandbox::SettleScura(farmer);
      farmer.Part<sandbox::ScuraBoard>().total = 90;
    });
    OpenWindow(true);
    player.Tap("TimeLimitActivityView/AwardTog");
    player.WaitFor("TimeLimitActivityView/AwardRoot/*/*/*[0]/AwardBg", 3);
  }
  void Answered() {
    player.Wait(1);
    player.WaitUntilQuiet();
  }
  // The taken orders are at the bottom of the board, the grids at its top.
  void ChooseFirstGrid(const std::string& offers) {
    player.Wheel("TimeLimitActivityView/OrderRoot", 20);
    player.Tap("TimeLimitActivityView/OrderGroup/*[0]");
    player.WaitFor("TimeLimitActivityView/" + offers, 3);
  }
  sandbox::ScuraBoard Board() {
    return server.Look([](sandbox::Player& farmer) { return farmer.Part<sandbox::ScuraBoard>(); });
  }
};

// The entrance stands beside the strip of main tasks, clear of its cells however many it holds.
TEST_F(ScuraJourney, TheEntranceStandsClearOfTheStripOfMainTasks) {
  EnterWithScura();
  const Rect entrance = ScreenRect(player.Find("CommonView/TimeLimitBtn"));
  const Rect strip = ScreenRect(player.Find("MainTaskView/TaskRoot"));
  EXPECT_GT(entrance.x, strip.x + strip.width);
  OpenBoard(true);
  CloseBoard();
}

// The board's way to the pass stands while the pass runs, and not without it.
TEST_F(ScuraJourney, TheWayToThePassStandsOnlyWhileThePassRuns) {
  EnterWithScura();
  OpenBoard(true);
  EXPECT_FALSE(player.Sees("ScuraActivityView/SkipBtn"));
  CloseBoard();
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, 26, 2601)->giftGroupId = 1; });
  player.Restart();
  player.WaitUntilQuiet();
  if (player.Sees("BattlePassView")) {
    player.Tap("BattlePassView/closeButton");
    player.WaitUntilGone("BattlePassView");
  }
  OpenBoard();
  ASSERT_TRUE(player.Sees("ScuraActivityView/SkipBtn"));
  player.Tap("ScuraActivityView/SkipBtn");
  player.WaitFor("BattlePassView");
}

TEST_F(ScuraJourney, AnOrderDoneOnTheFarmTurnsOverOnTheNextOpeningAndPaysItsPoints) {
  EnterWithScura();
  EXPECT_EQ(player.Reads("CommonView/TimeLimitCount"), "0/9");
  OpenBoard(true);
  player.Wait(1);
  player.Shot("board");
  for (int cell = 0; cell < 9; ++cell) {
    EXPECT_TRUE(player.Sees(Format("ScuraActivityView/OrderGroup/*[{0}]/UnderwayBg", cell)));
  }
  EXPECT_EQ(player.Reads("ScuraActivityView/ProgressTxt"), "Today's orders: 0 /  9");
  EXPECT_EQ(player.Reads("ScuraActivityView/ItemDesc"), "Plant 3 Wheat");
  CloseBoard();

  player.OpenBy(island::kPlotA, "DialogFarmCropsPlant");
  player.Drag(kSeed, {island::kPlotA, island::kPlotB, island::kPlotC});
  // The ready order's tip leads to the board.
  player.WaitFor("CommonView/taskDesc", 3);
  player.Shot("ready tip");
  EXPECT_EQ(player.Reads("CommonView/taskDesc"), "Plant 3 Wheat");
  EXPECT_EQ(player.Reads("CommonView/taskNum"), "3 / 3");
  player.WaitUntilQuiet();

  OpenBoard();
  player.Wait(6);
  player.WaitUntilQuiet();
  player.Shot("handed in");
  EXPECT_EQ(server.Count<protos::FinishTask_C>(), 1);
  EXPECT_EQ(Board().total, 10);
  EXPECT_EQ(Board().today, 1);
  EXPECT_EQ(Board().grids.at(1)->gridState, kUsed);
  EXPECT_TRUE(player.Sees(std::string(kFirstCell) + "/CompleteBg"));
  EXPECT_EQ(player.Reads("ScuraActivityView/ProgressTxt"), "Today's orders: 1 /  9");
  CloseBoard();
  EXPECT_EQ(player.Reads("CommonView/TimeLimitCount"), "1/9");
}

// An order that was already done when the game started is handed in on the first opening all the
// same: the board alone says it is ready.
TEST_F(ScuraJourney, AnOrderDoneBeforeTheGameStartedIsHandedInOnOpening) {
  EnterWithScura([](sandbox::Player& farmer) {
    sandbox::SettleScura(farmer);
    auto& grid = farmer.Part<sandbox::ScuraBoard>().grids.at(1);
    grid->currentNumber = grid->completeNumber;
  });
  OpenBoard(true);
  player.Wait(6);
  player.WaitUntilQuiet();
  player.Shot("handed in after a restart");
  EXPECT_EQ(server.Count<protos::FinishTask_C>(), 1);
  EXPECT_EQ(Board().today, 1);
  EXPECT_EQ(Board().grids.at(1)->gridState, kUsed);
  EXPECT_EQ(player.Reads("ScuraActivityView/ProgressTxt"), "Today's orders: 1 /  9");
  // Reopened, the board has nothing more to hand in.
  CloseBoard();
  OpenBoard();
  player.Wait(2);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::FinishTask_C>(), 1);
}

// The day's box, paid at the limit, opens once: a second opening shows it empty.
TEST_F(ScuraJourney, TheDaysBoxOpensOnce) {
  EnterWithScura([](sandbox::Player& farmer) {
    sandbox::SettleScura(farmer);
    auto& board = farmer.Part<sandbox::ScuraBoard>();
    for (auto& [gridId, grid] : board.grids) grid->gridState = kUsed;
    board.today = 9;
    board.boxPaid = true;
    auto coins = MakeRef<protos::Assets>();
    coins->AssetsType = 0;
    coins->AssetsCid = 1;
    coins->AssetsNum = 300;
    board.box = {coins};
  });
  OpenBoard(true);
  player.Wait(1);
  player.Shot("box");
  EXPECT_TRUE(player.Sees("ScuraActivityView/OrderRoot/Image"));
  EXPECT_EQ(player.Reads("ScuraActivityView/CompleteAllTxt"), "All of today's orders are done!");
  // The box hides as it opens, so a quick second tap opens nothing more.
  player.DoubleTap("ScuraActivityView/OrderRoot/Image");
  player.WaitFor("RewardView/confirmBtn", 6);
  player.Shot("box rewards");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(Board().box.empty());
  CloseBoard();

  OpenBoard();
  player.Wait(1);
  player.Tap("ScuraActivityView/OrderRoot/Image");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("RewardView"));
  EXPECT_EQ(server.Count<protos::FinishTask_C>(), 1);
}

// Give up a taken order, pay its grid's wait away, and take the next order the grid offers.
TEST_F(ScuraJourney, TheWindowGivesAnOrderUpPaysTheWaitAndTakesTheNext) {
  EnterWithScura();
  OpenWindow(true);
  player.Shot("window");
  EXPECT_TRUE(player.Sees("TimeLimitActivityView/GetOrder/*[8]"));
  // Binding the taken orders chooses each in turn, so the last one drawn is the one shown.
  EXPECT_EQ(player.Reads("TimeLimitActivityView/DescTxt"), "Harvest 5 Corn");

  player.Tap("TimeLimitActivityView/OperaReceiveDelete");
  player.WaitFor("PopupTipTwoBtn/ConfirmBtn", 3);
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  Answered();
  EXPECT_EQ(Board().grids.at(9)->gridState, kUsed);
  ChooseFirstGrid("OperaDiscardBtn");
  player.Shot("waiting grid");
  EXPECT_EQ(player.Reads("TimeLimitActivityView/OperaBtnTxt"), "10");

  const int diamonds = server.Diamonds();
  player.Tap("TimeLimitActivityView/OperaDiscardBtn");
  Answered();
  EXPECT_EQ(server.Diamonds(), diamonds - 10);
  EXPECT_EQ(Board().grids.at(9)->gridState, kOffered);
  ChooseFirstGrid("OperaGetBtn");
  player.Tap("TimeLimitActivityView/OperaGetBtn");
  Answered();
  EXPECT_EQ(Board().grids.at(9)->gridState, kTaken);
  EXPECT_EQ(server.Count<protos::GetTask_C>(), 1);
}

// An order whose deadline has passed is re-set once, however often its cell is drawn again.
TEST_F(ScuraJourney, AnExpiredOrderIsResetOnce) {
  EnterWithScura([](sandbox::Player& farmer) {
    sandbox::SettleScura(farmer);
    farmer.Part<sandbox::ScuraBoard>().grids.at(2)->getTaskFinishTime = farmer.Now() - 1000;
  });
  OpenWindow(true);
  EXPECT_EQ(server.Count<protos::ReSetTaskWithGetTimeOut_C>(), 1);
  EXPECT_EQ(Board().grids.at(2)->gridState, kOffered);
  player.Tap("TimeLimitActivityView/AwardTog");
  player.Wait(1);
  player.Tap("TimeLimitActivityView/OrderTog");
  player.Wait(2);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::ReSetTaskWithGetTimeOut_C>(), 1);
}

// A deadline a fraction of a second past a whole second still re-sets the order when it passes.
TEST_F(ScuraJourney, AnOrderIsResetWhenItsDeadlineEndsBetweenSeconds) {
  EnterWithScura([](sandbox::Player& farmer) {
    sandbox::SettleScura(farmer);
    farmer.Part<sandbox::ScuraBoard>().grids.at(2)->getTaskFinishTime = farmer.Now() + 20600;
  });
  OpenWindow(true);
  EXPECT_EQ(Board().grids.at(2)->gridState, kTaken);
  player.Wait(22);
  player.WaitUntilQuiet();
  EXPECT_EQ(Board().grids.at(2)->gridState, kOffered);
  EXPECT_EQ(server.Count<protos::ReSetTaskWithGetTimeOut_C>(), 1);
}

// The group's list counts the player's score up past its boxes, whose counter claims them once.
TEST_F(ScuraJourney, TheGroupsBoxesFlyToTheCounterAndAreClaimedOnce) {
  OpenTheGroupList();
  player.Wait(7);
  player.Shot("group");
  EXPECT_EQ(player.Reads("TimeLimitActivityView/AnimBoxTxt"), "2");
  // The stage that the score passed has paid, and its rewards show first.
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
  player.WaitFor("TimeLimitActivityShareView/CloseBtn");
  player.Wait(1);
  player.Tap("TimeLimitActivityShareView/CloseBtn");
  player.WaitUntilGone("TimeLimitActivityShareView");
  player.Tap("TimeLimitActivityView/AnimBoxEnd");
  player.WaitFor("RewardView/confirmBtn", 3);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(Board().boxesClaimed.size(), 2u);
  EXPECT_EQ(player.Reads("TimeLimitActivityView/AnimBoxTxt"), "0");
  player.Tap("TimeLimitActivityView/AnimBoxEnd");
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::TryGetActivityItemBox_C>(), 1);
  // The toast that says so comes to rest clear of the tabs.
  ASSERT_TRUE(player.SeesText("There is no box to open yet."));
  EXPECT_FALSE(screen_search::ToastOver(player.Find("TimeLimitActivityView/Tabs")));

  FindOpenView<TimeLimitActivityView>()->openRefreshUI(2, true);
  player.WaitFor("TimeLimitActivityView/RankLayout/*/*/*[0]/RankBg", 3);
  player.Wait(1);
  player.Shot("ranking");
  // Three rows show whole above the player's own row, which stays under the list, over none.
  const Rect list = ScreenRect(player.Find("TimeLimitActivityView/RankLayout"));
  const auto whole = [&list](const Handle<Node>& row) {
    const Rect at = ScreenRect(row);
    return row->ActiveInTree() && at.y >= list.y && at.y + at.height <= list.y + list.height;
  };
  EXPECT_GE(
      std::ranges::count_if(player.Find("TimeLimitActivityView/RankLayout/*/*")->Children(), whole),
      3);
  EXPECT_FALSE(ScreenRect(player.Find("TimeLimitActivityView/RankLayout"))
                   .Overlaps(ScreenRect(player.Find("TimeLimitActivityView/MineRank"))));
}

// The list holds the interface while the player's own row counts up and then lets go of its own
// hold alone, however long the count takes: another feature's hold stays.
TEST_F(ScuraJourney, TheGroupListLetsGoOfItsOwnHoldOnTheInterfaceOnly) {
  OpenTheGroupList();
  const Ref<IGestureService> gestures = Injected<IGestureService>();
  EXPECT_TRUE(gestures->IsLockScreen(LockType::OnlyUI)) << "while the own row counts";
  gestures->LockScreen(LockType::OnlyUI, 0);
  player.Wait(8);
  EXPECT_TRUE(gestures->IsLockScreen(LockType::OnlyUI)) << "the other feature's hold";
  gestures->UnlockScreen(LockType::OnlyUI);
  EXPECT_FALSE(gestures->IsLockScreen(LockType::OnlyUI));
}

// The spinner turns while the group list is on its way, and goes when the list comes.
TEST_F(ScuraJourney, TheSpinnerTurnsWhileTheGroupListIsOnItsWay) {
  EnterWithScura([](sandbox::Player& farmer) { sandbox::SettleScura(farmer); });
  OpenWindow(true);
  server.Hold<protos::GetGroupPerson_C>();
  player.Tap("TimeLimitActivityView/AwardTog");
  player.Wait(0.3f);
  const Handle<Node> spinner = player.Find("TimeLimitActivityView/NetLoading/Image");
  const float angle = spinner->LocalAngles().z;
  player.Shot("waiting for the group list");
  player.Wait(0.25f);
  EXPECT_NE(spinner->LocalAngles().z, angle);
  server.Release();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("TimeLimitActivityView/NetLoading"));
}

// A refused group list takes the spinner down and shows the award tab all the same.
TEST_F(ScuraJourney, ARefusedGroupListLeavesNoSpinner) {
  EnterWithScura([](sandbox::Player& farmer) { sandbox::SettleScura(farmer); });
  OpenWindow(true);
  server.Refuse<protos::GetGroupPerson_C>();
  player.Tap("TimeLimitActivityView/AwardTog");
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("TimeLimitActivityView/NetLoading"));
  EXPECT_TRUE(player.Sees("TimeLimitActivityView/AwardBg"));
}

// The first board points at its jump button for its four seconds, and no longer than the board is
// open: gone back from, it takes its arrow along.
TEST_F(ScuraJourney, TheFirstBoardsArrowGoesWithTheBoard) {
  EnterWithScura();
  OpenBoard(true);
  player.Wait(3);
  EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
  player.Back();
  player.WaitUntilGone(kView);
  EXPECT_FALSE(player.Sees("WorkNodeView_ArrowGuide2"));
}

// The board's task may come before the board runs: its guide then leaves the island free, also
// after the next login.
TEST_F(ScuraJourney, TheBoardsTaskBeforeTheBoardRunsHoldsNoGuide) {
  server.SetLevel(kLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  server.HandOutTask(kScuraTask);
  player.Sync();
  player.Wait(3);
  player.Restart();
  player.EnterIsland();
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_FALSE(Game::Guide()->HasGoingGuide());
  player.Tap("FeaturesView/WareHouseBtn");
  player.WaitFor("WareHouseView", 3);
}

// The sample schedule opens the board on the fourth day after the first login.
TEST_F(ScuraJourney, TheSampleBoardOpensOnTheFourthDay) {
  server.Arrange([](sandbox::Player& farmer) { BeginTheScheduleDaysAgo(farmer, 4); });
  server.SetLevel(kLevel);
  player.EnterIsland();
  player.WaitFor(kEntrance, 5);
  EXPECT_EQ(player.Reads("CommonView/TimeLimitCount"), "0/9");
}

// From the thirtieth day the sample schedule runs the board again, beside the battle pass: an
// order handed in then pays its medals to the pass, whose points count them.
TEST_F(ScuraJourney, TheSampleBoardsSecondRunPaysItsOrdersMedalsToThePass) {
  constexpr int kMedal = 56002601;
  constexpr int kOrderMedals = 5;
  server.Arrange([](sandbox::Player& farmer) { BeginTheScheduleDaysAgo(farmer, 30); });
  server.SetLevel(kLevel);
  player.EnterIsland();
  CloseTheLoginPopups(player);
  player.WaitFor(kEntrance, 5);
  OpenBoard(true);
  EXPECT_EQ(player.Reads("ScuraActivityView/ItemDesc"), "Plant 3 Wheat");
  CloseBoard();
  player.OpenBy(island::kPlotA, "DialogFarmCropsPlant");
  player.Drag(kSeed, {island::kPlotA, island::kPlotB, island::kPlotC});
  player.WaitFor("CommonView/taskDesc", 3);
  player.WaitUntilQuiet();

  OpenBoard();
  player.Wait(6);
  player.WaitUntilQuiet();
  player.Shot("an order handed in beside the pass");
  EXPECT_EQ(server.Stock(kMedal), kOrderMedals);
  CloseBoard();
  player.OpenBy("HudGiftAndActivityView/battlePassBtn", "BattlePassView");
  player.Wait(6);
  player.Shot("the pass with the order's medals");
  ASSERT_TRUE(Injected<BattlePassDataModule>()->GetData());
  EXPECT_EQ(Injected<BattlePassDataModule>()->GetData()->curScore, kOrderMedals);
}

// Before the board's guide and without its task, the activity centre's Go opens the Scura window
// all the same.
TEST_F(ScuraJourney, WithoutItsTaskTheCentreOpensTheWindowBeforeTheGuide) {
  EnterWithScura();
  player.WaitUntilQuiet();
  ASSERT_FALSE(Game::Guide()->CheckGuideIsCompleted(std::string(kScuraGuide)));
  OpenView("ActivityCenterView");
  player.WaitFor("ActivityCenterView/Content/*[0]/unlockButton", 3);
  player.Tap("ActivityCenterView/Content/*[0]/unlockButton");
  player.WaitFor("TimeLimitActivityView/CloseBtn", 3);
  EXPECT_FALSE(player.Sees("ActivityCenterView"));
}

// The board's task opens the board once through its guide; after it, the activity centre's Go opens
// the Scura window.
TEST_F(ScuraJourney, TheBoardsTaskOpensTheBoardAndThenTheCentreOpensTheWindow) {
  EnterWithScura();
  player.WaitUntilQuiet();
  server.HandOutTask(kScuraTask);
  player.Sync();
  player.WaitFor(std::string(kRules) + "/CloseBtn", 20);
  player.Wait(0.5);
  player.Shot("the Scura task's guide");
  player.Tap(std::string(kRules) + "/CloseBtn");
  player.WaitUntilGone(kRules);
  player.WaitFor("ScuraActivityView/CloseBtn", 3);
  player.WaitUntil("the guide's end", [] { return !Game::Guide()->HasGoingGuide(); }, 5);
  EXPECT_TRUE(Game::Guide()->CheckGuideIsCompleted(std::string(kScuraGuide)));
  CloseBoard();

  OpenView("ActivityCenterView");
  player.WaitFor("ActivityCenterView/Content/*[0]/unlockButton", 3);
  player.Wait(1);
  player.Shot("the activity centre");
  player.Tap("ActivityCenterView/Content/*[0]/unlockButton");
  player.WaitFor("TimeLimitActivityView/CloseBtn", 3);
  player.Shot("the Scura window from the activity centre");
}
// An order done to its count before the window opened is handed in from the window too, as the
// activity centre's Go opens it: its points count and no taken order waits at its full count.
TEST_F(ScuraJourney, TheWindowFromTheCentreHandsInAnOrderAlreadyDone) {
  EnterWithScura([](sandbox::Player& farmer) {
    sandbox::SettleScura(farmer);
    auto& grid = farmer.Part<sandbox::ScuraBoard>().grids.at(1);
    grid->currentNumber = grid->completeNumber;
  });
  player.WaitUntilQuiet();
  OpenView("ActivityCenterView");
  player.WaitFor("ActivityCenterView/Content/*[0]/unlockButton", 3);
  player.Tap("ActivityCenterView/Content/*[0]/unlockButton");
  player.WaitFor(std::string(kRules) + "/CloseBtn", 3);
  player.Wait(1);
  player.Tap(std::string(kRules) + "/CloseBtn");
  player.WaitUntilGone(kRules);
  player.Wait(4);
  player.WaitUntilQuiet();
  player.Shot("the window hands in the done order");
  EXPECT_EQ(server.Count<protos::FinishTask_C>(), 1);
  EXPECT_EQ(Board().today, 1);
  EXPECT_EQ(Board().grids.at(1)->gridState, kUsed);
  EXPECT_EQ(player.Reads("TimeLimitActivityView/AllRankTxt"), std::to_string(Board().total));
  EXPECT_NE(Board().total, 0);
  const Handle<Node> taken = player.Find("TimeLimitActivityView/GetOrder");
  for (const auto& cell : taken->GetAllInChildren<TimeLimitActivityReceiveItem>()) {
    EXPECT_NE(cell->Bean()->taskId, 1) << "the order handed in is no longer among the taken";
  }
  // Drawn again, the window has nothing more to hand in.
  player.Tap("TimeLimitActivityView/AwardTog");
  player.Wait(1);
  player.Tap("TimeLimitActivityView/OrderTog");
  player.Wait(2);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::FinishTask_C>(), 1);
}
}  // namespace
}  // namespace thornvale
