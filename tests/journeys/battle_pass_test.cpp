#include "protos/battle_pass.h"
#include "activities/battle_pass/battle_pass_data_module.h"
#include "activities/limit_time_activity.h"
#include "activities/scura/scura_pass.h"
#include "navigation/skip.h"
#include "navigation/task_skips.h"
#include "protos/purchase.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "tests/support/price_discount.h"
#include "tests/support/running_activity.h"
#include "tests/support/screen_search.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr char kView[] = "BattlePassView";
constexpr int kMedal = 56002601;

// A place of the track: 0 is the start, then one for each level.
std::string Place(int index, const std::string& part) {
  return std::string(kView) + "/Content/*[" + std::to_string(index) + "]/" + part;
}

class BattlePassJourney : public Journey {
 protected:
  void PassRuns(int medals) {
    server.SetLevel(3);
    server.Arrange([medals](sandbox::Player& farmer) {
      RunAlone(farmer, 26, 2601)->giftGroupId = 1;
      Grant(farmer, sandbox::Items(kMedal, medals));
    });
  }

  // With a reward waiting, the pass pops up after the login once a day; else its entrance opens it.
  void OpenThePass() {
    if (!player.Sees(kView)) player.Tap("HudGiftAndActivityView/battlePassBtn");
    player.WaitFor(kView);
    player.Wait(6);  // The rules of a first opening hide by themselves.
  }
};

// Two levels reached: the free reward of the first is taken once; the paid row, bought in the
// store, marks the row paid; its reward is taken once; after a restart the pass is as it was left.
TEST_F(BattlePassJourney, BuyingThePaidRowMarksItPaidAndEachClaimTakesItsCellOnce) {
  PassRuns(250);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees(kView));
  OpenThePass();
  player.Shot("battle pass");
  // The offer's button is labelled as one; the row's worth reads beside it, not on it.
  EXPECT_EQ(player.Reads("BattlePassView_PassPortStartItem/unlockButton"), "Buy");
  EXPECT_EQ(player.Reads("BattlePassView_PassPortStartItem/valueRibbon"), "300%");
  // Two levels are reached and the third is worked on: its number is the next level's.
  EXPECT_TRUE(player.SeesText("Next level"));
  EXPECT_EQ(player.Reads(std::string(kView) + "/nextScoreText"), "3");
  EXPECT_EQ(player.Reads(std::string(kView) + "/processText"), "50/100");
  EXPECT_TRUE(player.Sees(Place(1, "freeItem_red")));
  EXPECT_TRUE(player.Sees(Place(1, "payItem_unlock")));
  EXPECT_FALSE(player.Sees(Place(3, "freeItem_red")));

  // A quick second tap asks nothing more while the first claim is answered.
  const int coins = server.Coins();
  player.Tap(Place(1, "freeItem_bgButton"));
  player.Tap(Place(1, "freeItem_bgButton"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + 300);
  EXPECT_TRUE(player.Sees(Place(1, "freeItem_get")));
  player.Tap(Place(1, "freeItem_bgButton"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetBattlePassReward_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 300);

  // An unpaid golden reward leads to the offer of the paid row.
  player.Tap(Place(1, "payItem_bgButton"));
  player.WaitFor("BattlePassPayRewardView");
  player.Wait(0.8);  // Until it has opened.
  player.Shot("battle pass offer");
  // The toast of the claimed reward, still up, rests clear of the offer's title and description.
  ASSERT_TRUE(player.SeesText("You have collected this reward."));
  EXPECT_FALSE(screen_search::ToastOver(player.Find("BattlePassPayRewardView/tileText")));
  EXPECT_FALSE(screen_search::ToastOver(player.Find("BattlePassPayRewardView/descText")));
  // The pass's ticket fills the room that the toast is given between the words and the goods.
  const float words = ScreenRect(player.Find("BattlePassPayRewardView/descText")).center().y;
  const float goods = ScreenRect(player.Find("BattlePassPayRewardView/Content")).center().y;
  const float ticket =
      ScreenRect(player.Find("BattlePassPayRewardView/bgParent/*/Ticket")).center().y;
  EXPECT_LT((ticket - words) * (ticket - goods), 0) << "between the words and the goods";
  EXPECT_EQ(player.Reads("BattlePassPayRewardView/priceText"), "$6.99");
  player.Tap("BattlePassPayRewardView/buyButton");
  PayInTheStoreSheet(player);
  player.WaitUntilGone("BattlePassPayRewardView", 5);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_FALSE(player.Sees(Place(1, "payItem_unlock")));
  EXPECT_TRUE(player.Sees(Place(1, "payItem_red")));

  const int diamonds = server.Diamonds();
  player.Tap(Place(1, "payItem_bgButton"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds + 25);
  EXPECT_TRUE(player.Sees(Place(1, "payItem_get")));

  // The same day, the pass does not pop up again.
  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kView));
  player.OpenBy("HudGiftAndActivityView/battlePassBtn", kView);
  EXPECT_TRUE(player.Sees(Place(1, "freeItem_get")));
  EXPECT_TRUE(player.Sees(Place(1, "payItem_get")));
  EXPECT_TRUE(player.Sees(Place(2, "payItem_red")));
  EXPECT_FALSE(player.Sees(Place(1, "payItem_unlock")));
  // The paid row is not on sale twice.
  EXPECT_FALSE(player.Sees("BattlePassView_PassPortStartItem/unlockButton"));
}

// The level being worked on is bought for its diamonds: the server lifts the points to it.
TEST_F(BattlePassJourney, ALevelBoughtForDiamondsLiftsThePointsToIt) {
  PassRuns(250);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenThePass();
  const int diamonds = server.Diamonds();
  player.Tap(Place(3, "line_diamondBtn"));
  player.WaitFor("BuyCommonView");
  player.Shot("battle pass level for diamonds");
  player.Tap("BuyCommonView/Buy");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetBattlePassUpLev_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds - 16);
  EXPECT_EQ(server.Stock(kMedal), 300);
  EXPECT_EQ(player.Reads(std::string(kView) + "/nextScoreText"), "4");
  EXPECT_TRUE(player.Sees(Place(3, "freeItem_red")));
}

// While diamonds cost a fifth less, the level takes the discounted price that its line shows.
TEST_F(BattlePassJourney, WhileDiamondsCostLessALevelTakesThePriceThatItsLineShows) {
  PassRuns(250);
  server.Give(sandbox::Asset{kDiscountAsset, kFifthOffDiamonds, 60});
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenThePass();
  EXPECT_EQ(player.Reads(Place(3, "line_diamondNum")), "12");  // Sixteen, a fifth off.
  const int diamonds = server.Diamonds();
  player.Tap(Place(3, "line_diamondBtn"));
  player.WaitFor("BuyCommonView/Buy");
  player.Tap("BuyCommonView/Buy");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kMedal), 300);
  EXPECT_EQ(server.Diamonds(), diamonds - 12);
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(diamonds - 12));
}

// Past the last level, the paid row's trophy flies to the middle and its reward is taken once.
TEST_F(BattlePassJourney, TheTrophyAtTheEndIsTakenOnceThePaidRowReachesTheLastLevel) {
  PassRuns(1000);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenThePass();
  const std::string end = std::string(kView) + "/BattlePassView_PassPortEndItem";
  EXPECT_FALSE(player.Sees(end + "/collectButton"));
  player.Tap("BattlePassView_PassPortStartItem/unlockButton");
  player.WaitFor("BattlePassPayRewardView");
  player.Tap("BattlePassPayRewardView/buyButton");
  PayInTheStoreSheet(player);
  player.WaitUntilGone("BattlePassPayRewardView", 5);
  player.Drag(std::string(kView) + "/Scroll View", {ScreenPoint{1500, 500}, ScreenPoint{300, 500}});
  player.WaitUntilQuiet();
  player.Shot("battle pass end");

  const int diamonds = server.Diamonds();
  player.Tap(end + "/collectButton");
  player.WaitFor("RewardView", 10);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds + 300);
  EXPECT_TRUE(player.Sees(end + "/completeFlag"));
  EXPECT_FALSE(player.Sees(end + "/collectButton"));
}

// The points' icon and the plus beside the points lead to the Scura board, where they are earned.
TEST_F(BattlePassJourney, ThePointsLeadToTheScuraBoardWhereTheyAreEarned) {
  constexpr int kScura = 1;
  server.SetLevel(4);
  server.Arrange([](sandbox::Player& farmer) {
    RunAlone(farmer, 26, 2601)->giftGroupId = 1;
    RunAlone(farmer, kScura, 199)->giftGroupId = 101;
  });
  player.EnterIsland();
  for (const char* button : {"Top/openTipButton", "getScoreBtn"}) {
    OpenThePass();
    player.Tap(std::string(kView) + "/" + button);
    player.WaitUntilGone(kView);
    player.WaitFor("ScuraActivityView");
    player.Shot("the scura board from the pass");
    // The rules of a first opening come first; the back key closes them and then the board.
    while (player.Sees("ScuraActivityView")) {
      player.Wait(1);
      player.Back();
      player.Wait(0.5);
    }
    EXPECT_FALSE(player.Sees(kView)) << button;
  }
}

// Once the golden row is paid, its offer stays up a moment and takes no more taps: a press on its
// price as it goes neither buys the row again nor claims the free reward that lies under it.
TEST_F(BattlePassJourney, TheOfferOfAPaidRowTakesNoTapAsItCloses) {
  PassRuns(250);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenThePass();
  const std::string buy = "BattlePassPayRewardView/buyButton";
  player.Tap("BattlePassView_PassPortStartItem/unlockButton");
  player.WaitFor("BattlePassPayRewardView");
  // A purchase given up in the store leaves the price to be tapped again.
  player.Tap(buy);
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/CancelBtn");
  player.WaitUntilQuiet();
  player.Tap(buy);
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  // Taps on the price while what was bought flies home, and as the offer goes.
  const int coins = server.Coins();
  for (int tap = 0; tap < 3; ++tap) {
    player.Click(buy);
    player.Wait(0.3);
  }
  player.Shot("battle pass offer once paid");
  ASSERT_TRUE(player.Sees(buy));
  player.Press(buy);
  player.WaitUntilGone("BattlePassPayRewardView", 5);
  player.Lift();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("PopupTipTwoBtn"));
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 2);  // The one given up, and the one paid.
  EXPECT_EQ(server.Count<protos::TryGetBattlePassReward_C>(), 0);
  EXPECT_EQ(server.Coins(), coins);
}

// While the Scura board is not running, its buttons keep the pass open and say why.
TEST_F(BattlePassJourney, ThePointsButtonsKeepThePassOpenWhileTheScuraBoardIsClosed) {
  PassRuns(50);
  player.EnterIsland();
  player.WaitUntilQuiet();
  for (const char* button : {"Top/openTipButton", "getScoreBtn"}) {
    OpenThePass();
    player.Tap(std::string(kView) + "/" + button);
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees(kView)) << button;
    EXPECT_FALSE(player.Sees("ScuraActivityView")) << button;
    EXPECT_TRUE(
        player.SeesText("Harvest medals are earned on the Scura board, which is not open now."))
        << button;
    player.Shot("the pass with the scura board closed");
    player.Wait(3);  // Until the toast has gone.
  }
}

// The boards' tasks that are for the pass lead to it: the account board's opens it, the Scura
// board's point at its button on the strip; once its paid row is bought, diamonds wait in the
// reached levels and the way to diamonds to be won opens the pass too.
TEST_F(BattlePassJourney, TheBoardsTasksAndTheWayToDiamondsLeadToThePass) {
  constexpr int kAccountPassTask = 33;
  PassRuns(250);
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto closeThePass = [&] {
    while (player.Sees(kView)) {
      player.Back();
      player.Wait(0.5);
    }
  };
  closeThePass();
  EXPECT_FALSE(Skip::Helper()->SkipToActivityNeedDi()) << "the paid row is not bought";
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kView));

  ASSERT_TRUE(TaskSkips::Instance().Find(SkipBoard::Account, kAccountPassTask)(0));
  player.WaitFor(kView);
  closeThePass();
  for (const int kind : {38, 53}) {
    const TaskSkips::Skip skip = TaskSkips::Instance().Find(SkipBoard::Scura, kind);
    ASSERT_TRUE(skip) << kind;
    EXPECT_TRUE(skip(0)) << kind;
    player.Wait(0.5);
    player.Shot("the pass's button pointed at");
    EXPECT_FALSE(player.Sees(kView)) << kind;
  }

  OpenThePass();
  player.Tap("BattlePassView_PassPortStartItem/unlockButton");
  player.WaitFor("BattlePassPayRewardView");
  player.Tap("BattlePassPayRewardView/buyButton");
  PayInTheStoreSheet(player);
  player.WaitUntilGone("BattlePassPayRewardView", 5);
  closeThePass();
  EXPECT_TRUE(Skip::Helper()->SkipToActivityNeedDi());
  player.WaitFor(kView);
}

// The Scura board knows the running pass that its orders pay points to by its texts, and nothing
// of one that has not begun.
TEST_F(BattlePassJourney, TheScuraBoardKnowsThePassItPaysPointsTo) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(ScuraPass::Held());
  EXPECT_EQ(ScuraPass::NameKey(), "");
  EXPECT_EQ(ScuraPass::Red(), 0);

  PassRuns(250);
  player.Restart();
  player.WaitUntilQuiet();
  EXPECT_TRUE(ScuraPass::Held());
  EXPECT_EQ(ScuraPass::NameKey(), "battle_pass_name");
  EXPECT_EQ(ScuraPass::IconKey(), "🎫");
  EXPECT_EQ(ScuraPass::ScoreIconKey(), "🎖️") << "the medal's icon";
  EXPECT_GT(ScuraPass::Red(), 0);
  EXPECT_EQ(ScuraPass::Red(), Injected<BattlePassDataModule>()->GetRed());
  EXPECT_EQ(Injected<ILimitTimeActivityImp>()->GetActivityNameKey(26), "battle_pass_name")
      << "the activities name it by its group's row too";
}

// As the pass ends, the others are told that it has, once; its page closes and its button
// leaves the strip.
TEST_F(BattlePassJourney, ThePassesPageClosesAsItEnds) {
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) {
    const auto run = RunAlone(farmer, 26, 2601);
    run->giftGroupId = 1;
    run->endTime = farmer.Now() + 30'000;
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenThePass();
  const Ref<RefCounted> listener = MakeRef<RefCounted>();
  std::vector<int> ended;
  EventSystem::Instance().Listen(
      LocalMessageType::ACTIVITY_BattlePass_REMOVE,
      {listener.get(), [&](const EventObject& event) { ended.push_back(event.Data<int>()); }});
  player.Wait(30);
  player.WaitUntilGone(kView, 5);
  EXPECT_EQ(ended, std::vector{26});
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/battlePassBtn"));
}

// Once the pass has ended, the account board's task for it says so and opens nothing.
TEST_F(BattlePassJourney, TheAccountBoardsTaskForThePassSaysItIsNotRunning) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(TaskSkips::Instance().Find(SkipBoard::Account, 33)(0));
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText("This event is not running."));
  EXPECT_FALSE(player.Sees(kView));
}

}  // namespace
}  // namespace thornvale
