#include "activities/operating/operating_center_view_data.h"
#include "protos/gong_ge.h"
#include "protos/purchase.h"
#include "sandbox/activities.h"
#include "sandbox/step_gifts.h"
#include "tests/support/gift_row.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kCollection[] = "ActivityCollectionView";
constexpr char kThree[] = "ThreegridactivityView";
constexpr char kSix[] = "SixgridactivityView";
constexpr int kThreeGrid = 16;
constexpr int kSixGrid = 17;
constexpr int64_t kHourMs = 3'600'000;
constexpr int kFirstStepCoins = 500;
constexpr char kHub[] = "OperatingCenterView";
// The level from which a free step greets the login.
constexpr int kPopupLevel = 10;
constexpr double kDaySeconds = 24 * 60 * 60;

std::string Tile(const std::string& board, int index) {
  return board + "/Ditu/Tile" + std::to_string(index);
}

class StepGiftJourney : public Journey {
 protected:
  // The step gifts start an hour after the first login: this player's schedule began an hour ago.
  StepGiftJourney() { server.StartActivitiesAgo(kHourMs); }

  void OpenTheBoard(const char* board) {
    OpenView(kCollection, std::string(board));
    player.WaitFor(board);
    player.Wait(1);
  }
  // Claims the three-grid board's current step, a free one, and waits out the row's slide.
  void ClaimTheFreeStep() {
    player.Tap(Tile(kThree, 1) + "/BuyBtn");
    player.WaitUntilQuiet();
    player.Wait(2);
  }
  // Puts away a bought step's rewards, then its box's contents, which wait for them alone, and
  // waits for the hub that comes back on the gift.
  void CloseTheBoxContents() {
    player.WaitUntil("a reward shows",
                     [&] { return player.Sees("RewardView") || player.Sees("RewardView1"); });
    if (player.Sees("RewardView")) {
      player.Wait(2);
      EXPECT_FALSE(player.Sees("RewardView1"));
      player.Tap("RewardView/confirmBtn");
    }
    player.WaitFor("RewardView1");
    player.Wait(2.2);
    EXPECT_FALSE(player.Sees("RewardView"));
    player.Tap(ScreenPoint{200, 300});
    player.WaitUntilGone("RewardView1");
    player.WaitFor(kHub + std::string("/") + kThree);
    player.WaitUntilQuiet();
  }
  // The login's greetings: each board on its hub page, its current step at that price.
  void SeeTheLoginGreetWithBoth(const std::string& price, const std::string& step) {
    for (const char* board : {kThree, kSix}) {
      SCOPED_TRACE(board);
      player.WaitFor(kHub + std::string("/") + board);
      player.Wait(1);
      player.Shot(std::string("login greets with ") + board + " on a " + step + " step");
      EXPECT_EQ(player.Reads(Tile(board, 1) + "/BuyBtn/BuyText"), price);
      player.Back();
      player.WaitUntilGone(kHub + std::string("/") + board);
    }
    player.Wait(2);
    player.WaitUntilQuiet();
    EXPECT_FALSE(player.Sees(kHub));
  }
  sandbox::StepProgress Progress(int type) {
    return server.Look(
        [type](sandbox::Player& farmer) { return farmer.Part<sandbox::StepGifts>().byType[type]; });
  }
};

TEST_F(StepGiftJourney, ThreeGridStepsAreTakenInTurnAsOftenAsTheyMayAndStayTakenAfterARestart) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheBoard(kThree);
  player.Shot("three grid");
  EXPECT_TRUE(player.Sees(Tile(kThree, 1) + "/BuyBtn"));
  EXPECT_FALSE(player.Sees(Tile(kThree, 2) + "/BuyBtn"));
  EXPECT_EQ(player.Reads(Tile(kThree, 2) + "/NoBuy/Text"), "$0.99");

  // The free step: its coins come and the board moves on. A second tap while the claim is on its
  // way asks nothing more.
  const int coins = server.Coins();
  server.Hold<protos::TryGetGongGeFreeData_C>();
  player.Tap(Tile(kThree, 1) + "/BuyBtn");
  player.Tap(Tile(kThree, 1) + "/BuyBtn");
  server.Release();
  player.WaitUntilQuiet();
  player.Wait(2);
  EXPECT_EQ(server.Only<protos::TryGetGongGeFreeData_C>()->giftId, 1);
  EXPECT_EQ(server.Coins(), coins + kFirstStepCoins);
  EXPECT_EQ(Progress(kThreeGrid).current, 1602);
  EXPECT_EQ(player.Reads(Tile(kThree, 1) + "/BuyBtn/BuyText"), "$0.99");

  // The bought step may be taken twice before the chain moves on.
  player.Tap(Tile(kThree, 1) + "/BuyBtn");
  PayInTheStoreSheet(player);
  player.Wait(2);
  EXPECT_EQ(Progress(kThreeGrid).taken, 1);
  EXPECT_EQ(player.Reads(Tile(kThree, 1) + "/BuyBtn/BuyText"), "$0.99");
  player.Shot("three grid after a purchase");
  player.Tap(Tile(kThree, 1) + "/BuyBtn");
  PayInTheStoreSheet(player);
  player.Wait(2);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 2);
  EXPECT_EQ(Progress(kThreeGrid).current, 1603);
  EXPECT_TRUE(player.Sees(Tile(kThree, 1) + "/BuyBtn"));
  EXPECT_EQ(player.Reads(Tile(kThree, 1) + "/BuyBtn/BuyText"), "Free");

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheBoard(kThree);
  EXPECT_EQ(player.Reads(Tile(kThree, 1) + "/BuyBtn/BuyText"), "Free");
  EXPECT_EQ(player.Reads(Tile(kThree, 2) + "/NoBuy/Text"), "$1.99");

  // The step of a blind box gives one of its rewards: the collection closes to show it, and the
  // hub opens on the gift once it is put away.
  ClaimTheFreeStep();
  const int diamonds = server.Diamonds();
  player.Tap(Tile(kThree, 1) + "/BuyBtn");
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  // The purchase's own rewards come first, alone, and the box's contents once they are put away.
  player.WaitFor("RewardView");
  player.Wait(2);
  EXPECT_FALSE(player.Sees(kCollection));
  EXPECT_FALSE(player.Sees("RewardView1"));
  player.Tap("RewardView/confirmBtn");
  player.WaitFor("RewardView1");
  player.Wait(2.2);
  player.Shot("three grid box contents");
  EXPECT_FALSE(player.Sees("RewardView"));
  player.Tap(ScreenPoint{200, 300});
  player.WaitUntilGone("RewardView1");
  player.WaitFor("OperatingCenterView");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("OperatingCenterView/" + std::string(kThree)));
  EXPECT_GT(server.Diamonds(), diamonds);
  EXPECT_EQ(Progress(kThreeGrid).current, 1605);

  // The last two steps hold a box beside two and three rewards; its button shows what it may give.
  player.Wait(2);
  EXPECT_TRUE(player.Sees(Tile(kThree, 2) + "/Bg/icon2"));
  EXPECT_TRUE(player.Sees(Tile(kThree, 3) + "/Bg/icon3"));
  player.Shot("three grid boxes beside rewards");
  player.Tap(Tile(kThree, 2) + "/Bg/Box");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees(Tile(kThree, 2) + "/RewardView"));
  player.Shot("three grid box beside two rewards");
  ClaimTheFreeStep();
  EXPECT_FALSE(player.Sees(Tile(kThree, 1) + "/RewardView"));

  // The free step's box is drawn with its claim, and shown as the bought one is.
  player.Tap(Tile(kThree, 1) + "/BuyBtn");
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  CloseTheBoxContents();
  player.Tap(Tile(kThree, 1) + "/Bg/Box");
  player.WaitUntilQuiet();
  player.Shot("three grid box beside three rewards");
  player.Tap(Tile(kThree, 1) + "/BuyBtn");
  player.WaitFor("RewardView1");
  CloseTheBoxContents();
  EXPECT_EQ(Progress(kThreeGrid).current, 1608);
}

// The game killed while a bought step's payment is answered finds the step where the server left
// it: a step that may be bought twice is offered once more, and its second purchase moves on. Each
// order pays once.
TEST_F(StepGiftJourney, ABoughtStepStandsWhereThePaymentLeftItThroughAKill) {
  constexpr int kStepDiamonds = 60;
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheBoard(kThree);
  ClaimTheFreeStep();
  const int diamonds = server.Diamonds();
  player.Tap(Tile(kThree, 1) + "/BuyBtn");
  player.WaitFor("PopupTipTwoBtn");
  server.Hold<protos::ConfirmPayOrder_C>();
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntil("the payment is sent",
                   [&] { return server.Count<protos::ConfirmPayOrder_C>() == 1; });
  player.Kill();
  server.Release();

  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheBoard(kThree);
  EXPECT_EQ(server.Diamonds(), diamonds + kStepDiamonds);
  EXPECT_EQ(player.Reads(Tile(kThree, 1) + "/BuyBtn/BuyText"), "$0.99");
  EXPECT_EQ(player.Reads(Tile(kThree, 2) + "/NoBuy/Text"), "Free");
  player.Tap(Tile(kThree, 1) + "/BuyBtn");
  PayInTheStoreSheet(player);
  player.Wait(2);
  EXPECT_EQ(server.Diamonds(), diamonds + 2 * kStepDiamonds);
  EXPECT_EQ(player.Reads(Tile(kThree, 1) + "/BuyBtn/BuyText"), "Free");
  EXPECT_EQ(player.Reads(Tile(kThree, 2) + "/NoBuy/Text"), "$1.99");

  player.Restart();
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheBoard(kThree);
  EXPECT_EQ(player.Reads(Tile(kThree, 1) + "/BuyBtn/BuyText"), "Free");
  EXPECT_EQ(server.Diamonds(), diamonds + 2 * kStepDiamonds);
}

// A step taken slides the row on and draws the next step's button where the last one's stood. A
// click that finds the button only just come under a pointer held still was meant for the step that
// went, and takes nothing: neither the bought step after the free one, nor a free one after
// another, whose tile may be one that the board drew before. A click aimed at the button once it
// stands there takes its step.
TEST_F(StepGiftJourney, AButtonThatHasJustComeUnderThePointerAfterAStepTakesNothing) {
  struct Case {
    int current;       // The step that stands first on the board, a free one.
    const char* next;  // What the next step's button reads.
    int nextStep;
  };
  for (const Case& step : {Case{1601, "$0.99", 1602}, Case{1608, "Free", 1609}}) {
    SCOPED_TRACE(step.current);
    server.Arrange([&](sandbox::Player& farmer) {
      const int batch = sandbox::RunningActivity(farmer, kThreeGrid)->icon;
      farmer.Part<sandbox::StepGifts>().byType[kThreeGrid] = {.batch = batch,
                                                              .current = step.current};
    });
    player.EnterIsland();
    player.WaitUntilQuiet();
    OpenTheBoard(kThree);
    const Vec2 button = ScreenRect(player.Find(Tile(kThree, 1) + "/BuyBtn")).center();
    const ScreenPoint spot{button.x, button.y};
    const int claims = server.Count<protos::TryGetGongGeFreeData_C>();
    const int orders = server.Count<protos::CreateOrder_C>();
    player.Click(spot);
    player.WaitUntil("the next step stands first", [&] {
      return Progress(kThreeGrid).current == step.nextStep &&
             player.Sees(Tile(kThree, 1) + "/BuyBtn") &&
             player.Reads(Tile(kThree, 1) + "/BuyBtn/BuyText") == step.next;
    });
    player.Click(spot);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("PopupTipTwoBtn"));
    EXPECT_EQ(server.Count<protos::CreateOrder_C>(), orders);
    EXPECT_EQ(server.Count<protos::TryGetGongGeFreeData_C>(), claims + 1);
    EXPECT_EQ(Progress(kThreeGrid).current, step.nextStep);

    player.Click(spot);
    player.Wait(1);
    if (std::string(step.next) == "Free") {
      EXPECT_EQ(server.Count<protos::TryGetGongGeFreeData_C>(), claims + 2);
    } else {
      EXPECT_TRUE(player.Sees("PopupTipTwoBtn"));
      EXPECT_EQ(server.Count<protos::CreateOrder_C>(), orders + 1);
    }
    player.Quit();
  }
}

TEST_F(StepGiftJourney, TheSixGridBoardShowsSixStepsAndTakesOnlyTheCurrentOne) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheBoard(kSix);
  player.Shot("six grid");
  for (int tile = 1; tile <= 6; ++tile) EXPECT_TRUE(player.Sees(Tile(kSix, tile))) << tile;
  // A tile's rewards stand within it, three of them too, each clear of the one before.
  for (int tile = 1; tile <= 6; ++tile) {
    const Rect card = ScreenRect(player.Find(Tile(kSix, tile)));
    std::optional<Rect> before;
    for (int icon = 1; icon <= 3; ++icon) {
      const std::string path = Tile(kSix, tile) + "/BJ/icon" + std::to_string(icon) + "/iconima";
      if (!player.Sees(path)) continue;
      const Rect shown = ScreenRect(player.Find(path));
      EXPECT_TRUE(card.Contains(shown.min()) && card.Contains(shown.max())) << path;
      if (before) EXPECT_FALSE(before->Overlaps(shown)) << path;
      before = shown;
    }
  }
  // The icons of the tiles of two and of three rewards are drawn at one size.
  const auto largerSide = [&](int tile) {
    const Rect shown = ScreenRect(player.Find(Tile(kSix, tile) + "/BJ/icon1/iconima"));
    return std::max(shown.width, shown.height);
  };
  EXPECT_NEAR(largerSide(3), largerSide(2), 1);
  EXPECT_FALSE(player.Sees(Tile(kSix, 2) + "/BJ/BuyBtn"));
  player.Tap(Tile(kSix, 1) + "/BJ/BuyBtn");
  player.WaitUntilQuiet();
  player.Wait(2);
  EXPECT_EQ(Progress(kSixGrid).current, 1702);
  EXPECT_EQ(player.Reads(Tile(kSix, 1) + "/BJ/BuyBtn/BuyText"), "$0.99");
  EXPECT_EQ(player.Reads(Tile(kSix, 6) + "/BJ/NoBuy/BuyText"), "Free");

  // The blind box of a step shows what it may hold; a tap on it again closes the bubble.
  player.Tap(Tile(kSix, 3) + "/BJ/Box");
  player.Wait(0.5);
  EXPECT_EQ(player.Count(Tile(kSix, 3) + "/RewardView/RewardScroll/*"), 2);
  player.Shot("six grid box");
  player.Tap(Tile(kSix, 3) + "/BJ/Box");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees(Tile(kSix, 3) + "/RewardView"));
}

// Each trail comes round to its first step after its last: a board on the last step draws its
// steps on into the trail's start, and taking the last step leaves the board full.
TEST_F(StepGiftJourney, EachBoardOnItsTrailsLastStepShowsTheTrailComingRound) {
  struct Board {
    const char* key;
    int activity;
    int lastStep, firstStep;
    int tiles;
    const char* button;     // The current step's, within its tile.
    const char* greyPrice;  // A later step's price, within its tile.
  };
  const std::vector<Board> boards = {
      {kThree, kThreeGrid, 1609, 1601, 3, "/BuyBtn", "/NoBuy/Text"},
      {kSix, kSixGrid, 1709, 1701, 6, "/BJ/BuyBtn", "/BJ/NoBuy/BuyText"}};
  server.Arrange([&](sandbox::Player& farmer) {
    for (const Board& board : boards) {
      const int batch = sandbox::RunningActivity(farmer, board.activity)->icon;
      farmer.Part<sandbox::StepGifts>().byType[board.activity] = {.batch = batch,
                                                                  .current = board.lastStep};
    }
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  for (const Board& board : boards) {
    SCOPED_TRACE(board.key);
    OpenTheBoard(board.key);
    player.Shot(std::string(board.key) + " on its trail's last step");
    for (int tile = 1; tile <= board.tiles; ++tile)
      EXPECT_TRUE(player.Sees(Tile(board.key, tile))) << tile;
    player.Tap(Tile(board.key, 1) + board.button);
    player.WaitUntilQuiet();
    player.Wait(2);
    EXPECT_EQ(Progress(board.activity).current, board.firstStep);
    for (int tile = 1; tile <= board.tiles; ++tile)
      EXPECT_TRUE(player.Sees(Tile(board.key, tile))) << tile;
    EXPECT_EQ(player.Reads(Tile(board.key, 1) + board.button + "/BuyText"), "Free");
    EXPECT_EQ(player.Reads(Tile(board.key, 2) + board.greyPrice), "$0.99");
    player.Back();
    player.WaitUntilGone(kCollection);
  }
}

// The strip's gift row shows an icon for each step gift, badged while its current step is free; a
// tap opens the gift collection on the gift's board. The old ten-spin wheel never shows.
TEST_F(StepGiftJourney, TheStripsIconsOpenTheBoardsAndTheirBadgesFollowTheCurrentStep) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  ShowTheGiftRow(player);
  player.Shot("step gift icons");
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/TurnTableTenBtn"));
  EXPECT_TRUE(player.Sees("HudGiftAndActivityView/ThreegridBtn/ThreegridRed"));
  EXPECT_EQ(player.Reads("HudGiftAndActivityView/SixgridBtn/SixgridRed/SixgridRedNum"), "1");

  player.OpenBy("HudGiftAndActivityView/ThreegridBtn", kThree);
  EXPECT_TRUE(player.Sees(std::string(kCollection) + "/TreegridBtn/selectEffect"));
  ClaimTheFreeStep();
  player.Tap(std::string(kCollection) + "/CloseBtn");
  player.WaitUntilGone(kCollection);
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/ThreegridBtn/ThreegridRed"));

  player.Tap("HudGiftAndActivityView/SixgridBtn");
  player.WaitFor(kSix);
  EXPECT_TRUE(player.Sees(std::string(kCollection) + "/SixgridBtn/selectEffect"));
  // The back key closes the collection with its board.
  player.Back();
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kSix));
  EXPECT_FALSE(player.Sees(kCollection));
}

// The hub's tab wears its badge while the current step is free, and drops it once that is taken.
TEST_F(StepGiftJourney, TheHubsTabOfTheBoardLosesItsBadgeWithTheFreeStep) {
  const std::string badge = std::string(kHub) + "/BtnGroup/=Gift trio/../Red_Node__";
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::Threegridactivity});
  player.WaitFor(std::string(kHub) + "/" + kThree);
  player.Wait(1);
  EXPECT_TRUE(player.Sees(badge));
  ClaimTheFreeStep();
  player.Shot("three grid in the hub after its free step");
  EXPECT_FALSE(player.Sees(badge));
}

// When the step gifts' week is over the board closes with the collection, and their icons go.
TEST_F(StepGiftJourney, TheBoardAndItsIconGoWhenTheGiftEnds) {
  constexpr int64_t kWeekMs = 604'800'000;
  constexpr int64_t kSecondsLeft = 20;
  server.StartActivitiesAgo(kHourMs + kWeekMs - kSecondsLeft * 1000);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheBoard(kThree);
  player.Wait(kSecondsLeft + 5);
  EXPECT_FALSE(player.Sees(kThree));
  EXPECT_FALSE(player.Sees(kCollection));
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/ThreegridBtn"));
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/SixgridBtn"));
}

// While the step gifts stand on free steps, both come among the free gifts after a login; once
// both stand on bought steps, both come among the paid offers. Each comes on its hub page, one
// after the other, and the back key goes on to the next.
TEST_F(StepGiftJourney, TheLoginGreetsWithEachGiftAmongTheFreeOrThePaidByItsStep) {
  server.SetLevel(kPopupLevel);
  player.EnterIsland();
  SeeTheLoginGreetWithBoth("Free", "free");
  OpenTheBoard(kThree);
  player.Tap(Tile(kThree, 1) + "/BuyBtn");
  player.WaitUntilQuiet();
  player.Back();
  player.WaitUntilGone(kCollection);
  OpenTheBoard(kSix);
  player.Tap(Tile(kSix, 1) + "/BuyBtn");
  player.WaitUntilQuiet();
  player.Back();
  player.WaitUntilGone(kCollection);

  player.Restart(kDaySeconds);
  player.EnterIsland();
  SeeTheLoginGreetWithBoth("$0.99", "bought");
}

// A double click on the trail's bought step, whose order takes a moment to be made, buys it once:
// its goods come, and the trail moves on to the free step after it.
TEST_F(StepGiftJourney, ADoubleClickOnTheSixGridsBoughtStepBuysItOnceAndTheBoardMovesOn) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheBoard(kSix);
  player.Tap(Tile(kSix, 1) + "/BJ/BuyBtn");
  player.WaitUntilQuiet();
  player.Wait(2);
  ASSERT_EQ(player.Reads(Tile(kSix, 1) + "/BJ/BuyBtn/BuyText"), "$0.99");
  constexpr int kStepDiamonds = 50;
  const int diamonds = server.Diamonds();
  server.DelayRepliesTo<protos::CreateOrder_C>(0.15);
  player.DoubleClick(Tile(kSix, 1) + "/BJ/BuyBtn");
  PayInTheStoreSheet(player);
  player.Wait(2);
  player.Shot("six grid after a double click on its bought step");
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds + kStepDiamonds);
  EXPECT_EQ(Progress(kSixGrid).current, 1703);
  EXPECT_EQ(player.Reads(Tile(kSix, 1) + "/BJ/BuyBtn/BuyText"), "Free");
  EXPECT_EQ(player.Reads(Tile(kSix, 2) + "/BJ/NoBuy/BuyText"), "$1.99");
}

}  // namespace
}  // namespace thornvale
