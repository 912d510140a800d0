#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/gifts/grid/grid_gift_ids.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "protos/gift_grid.h"
#include "protos/purchase.h"
#include "sandbox/activities.h"
#include "sandbox/grid_gifts.h"
#include "tables/GiftGrid.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kView[] = "GridGiftView";
constexpr int kGrid = 39;
constexpr int kBargain = 54;
constexpr int64_t kHourMs = 3'600'000;
constexpr int kFirstStep = 39001;
constexpr int kBoughtStep = 39002;
constexpr int kFirstBoughtBox = 3911;
constexpr int kFreeStepCoins = 300;
constexpr int kBoxDiamonds = 20;
constexpr int kHeroLadder = 61;
constexpr auto kHeroLadderRow = OperatingItemType{44};
constexpr int64_t kDayMs = 24 * kHourMs;

// The cells of the ladder, by their places in the template.
std::string Cell(int slot) {
  return std::string(kView) + "/centerRoot/Step" + std::to_string(slot);
}
std::string Box(int index) {
  return std::string(kView) + "/rewardParent/Box" + std::to_string(index);
}

class GridGiftJourney : public Journey {
 protected:
  // The grid's run starts an hour after the first login: this player's schedule began an hour ago.
  GridGiftJourney() { ScheduleBegan(kHourMs); }

  // The player's schedule of activities began this long ago.
  void ScheduleBegan(int64_t agoMs) { server.StartActivitiesAgo(agoMs); }
  // At level 5, on the given day of the schedule, the grid of that day greets the login.
  void MeetTheGridOfDay(int day) {
    ScheduleBegan(day * 24 * kHourMs);
    server.SetLevel(5);
    MeetTheGridAtTheLogin();
  }

  // The bargain ladder runs for a week from the twelfth day, on its page of the offers.
  void OpenTheBargainLadder() {
    ScheduleBegan(12 * 24 * kHourMs);
    player.EnterIsland();
    player.WaitUntilQuiet();
    OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::Buy2or3DiscountsGift});
    player.WaitFor(kView);
    player.Wait(1);
  }
  // The hero ladder runs on its own dates, from the fourth day to the end of the sixth.
  void OpenTheHeroLadder() {
    player.EnterIsland();
    player.WaitUntilQuiet();
    OpenView(kHub, OperatingCenterViewData{.itemtype = kHeroLadderRow});
    player.WaitFor(kView);
    player.Wait(1);
  }
  static Ref<GridGiftDataModule> Grids() { return GameApp::Resolve<GridGiftDataModule>(); }
  void OpenTheGrid() {
    OpenView(kHub, OperatingCenterViewData{.itemtype = GridGiftRows::GridGift});
    player.WaitFor(kView);
    player.Wait(1);
  }
  // Takes the first cell's free step, once or by a double tap, and closes the prize it shows.
  void TakeTheFreeStep(bool twice) {
    if (twice) {
      player.DoubleTap(Cell(1) + "/freeButton");
    } else {
      player.Tap(Cell(1) + "/freeButton");
    }
    player.WaitFor("RewardView");
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilQuiet();
  }
  // Goes past the openings of the day's activities, which come before the paid offers, to the
  // grid that greets the login.
  void MeetTheGridAtTheLogin() {
    player.EnterIsland();
    player.WaitUntilQuiet();
    for (int popup = 0; popup < 8 && !player.Sees(kView); ++popup) {
      if (Game::UI()->HasOpenView()) player.Back();
      player.Wait(1);
      player.WaitUntilQuiet();
    }
    player.WaitFor(Cell(1) + "/freeButton", 5);
    player.Wait(1);
  }
  std::vector<int> StepsOf(int key) {
    return server.Look([key](sandbox::Player& farmer) {
      return farmer.Part<sandbox::GridGifts>().byKey[key].steps;
    });
  }
  sandbox::GridProgress Progress() {
    return server.Look(
        [](sandbox::Player& farmer) { return farmer.Part<sandbox::GridGifts>().byKey[kGrid]; });
  }
};

TEST_F(GridGiftJourney, FreeAndBoughtStepsMoveTheLadderOnAndABoxOpensOnceAcrossARestart) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGrid();
  player.Shot("grid gift");
  EXPECT_TRUE(player.Sees(Cell(1) + "/freeButton"));
  EXPECT_TRUE(player.Sees(Cell(2) + "/payButton/suoIcon") || player.Sees(Cell(2) + "/suoIcon"));
  EXPECT_EQ(player.Reads(Cell(2) + "/payButton/numText"), "$0.99");

  // The free step: its coins come, and the ladder moves one place on.
  const int coins = server.Coins();
  TakeTheFreeStep(false);
  player.Wait(2);
  EXPECT_EQ(server.Only<protos::TryGetGridGift_C>()->getGiftId, kFirstStep);
  EXPECT_EQ(server.Coins(), coins + kFreeStepCoins);
  EXPECT_EQ(Progress().steps, std::vector<int>{kFirstStep});
  player.Shot("grid gift after the free step");
  EXPECT_TRUE(player.Sees(Cell(2) + "/payButton"));
  EXPECT_FALSE(player.Sees(Cell(2) + "/suoIcon"));

  // The bought step counts one on the bar, which reaches the first bought box; a quick second tap,
  // once the order is made, starts no purchase that would lose the first.
  DoubleTapToBuy(player, server, Cell(2) + "/payButton");
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1);
  player.Wait(2);
  EXPECT_EQ(Progress().bought, 1);
  EXPECT_EQ(Progress().steps, (std::vector<int>{kFirstStep, kBoughtStep}));
  EXPECT_TRUE(player.Sees(Box(2) + "/uitx_tongyong_shengjijiemian3"));
  player.Shot("grid gift after the bought step");

  const int diamonds = server.Diamonds();
  // A second tap while the first is on its way asks nothing more.
  server.Hold<protos::TryGetGridBox_C>();
  player.Tap(Box(2) + "/iconBtn");
  player.Tap(Box(2) + "/iconBtn");
  server.Release();
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetGridBox_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds + kBoxDiamonds);
  EXPECT_EQ(Progress().boxes, std::vector<int>{kFirstBoughtBox});
  EXPECT_TRUE(player.Sees(Box(2) + "/completeIcon"));

  // After a restart the ladder and the bar are as they were left.
  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGrid();
  EXPECT_TRUE(player.Sees(Cell(1) + "/freeButton"));
  EXPECT_EQ(player.Reads(Cell(1) + "/exchangeParent1/Slot/numText"), "10");
  EXPECT_EQ(player.Reads(Cell(2) + "/payButton/numText"), "$1.99");
  EXPECT_TRUE(player.Sees(Box(2) + "/completeIcon"));
  EXPECT_TRUE(player.Sees(Box(1) + "/uitx_tongyong_shengjijiemian3"));
}

// A grid whose boxes wait for the steps holds an opened box's reward back until the next step's
// reward has been seen, and shows it then, once.
TEST_F(GridGiftJourney, ABoxRewardHeldBackIsShownOnceAfterTheNextStepsReward) {
  player.prepare = [] {
    ReplaceTable<GiftGrid_Config>(
        "ID,IsActivity,ActivityType,GroupID,unlockLevel,Enabled,GridType,ShowType,GetOrder,"
        "ShowStyle,AutoReceive,Themeid",
        {"3901,1,39,1,1,1,3,0,0,0,1,1", "4301,1,43,0,1,1,6,0,0,0,0,2"});
  };
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGrid();
  TakeTheFreeStep(false);
  player.Wait(2);
  player.Tap(Cell(2) + "/payButton");
  PayInTheStoreSheet(player);
  player.Wait(2);

  const int diamonds = server.Diamonds();
  player.Tap(Box(2) + "/iconBtn");
  player.WaitUntilQuiet();
  player.Wait(1);
  EXPECT_EQ(server.Diamonds(), diamonds + kBoxDiamonds);
  EXPECT_FALSE(player.Sees("RewardView"));

  // The third step, free, is the one showing its single reward of ten.
  int slot = 1;
  while (slot <= 3 && !(player.Sees(Cell(slot) + "/exchangeParent1") &&
                        player.Reads(Cell(slot) + "/exchangeParent1/Slot/numText") == "10")) {
    ++slot;
  }
  ASSERT_LE(slot, 3);
  player.Tap(Cell(slot) + "/freeButton");
  player.WaitFor("RewardView");
  EXPECT_EQ(player.Reads("RewardView/awardContent_1/*[0]/Num"), "10");
  player.Tap("RewardView/confirmBtn");
  player.Wait(1);
  player.WaitFor("RewardView");
  player.Wait(1);
  player.Shot("box reward after the step's");
  EXPECT_EQ(player.Reads("RewardView/awardContent_1/*[0]/Num"), std::to_string(kBoxDiamonds));
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  player.Wait(1);
  EXPECT_FALSE(player.Sees("RewardView"));
  EXPECT_EQ(server.Count<protos::TryGetGridBox_C>(), 1);
}

// The sandbox refuses a free step out of turn and a box not reached.
TEST_F(GridGiftJourney, StepsOutOfTurnAndBoxesNotReachedAreRefused) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheGrid();
  player.Tap(Cell(3) + "/freeButton");
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText("Take the gifts in turn"));
  EXPECT_EQ(server.Count<protos::TryGetGridGift_C>(), 0);
  player.Tap(Box(3) + "/iconBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetGridBox_C>(), 0);
  EXPECT_TRUE(Progress().boxes.empty());
}

constexpr char kBoard[] = "SixGridLimitActivityView";
constexpr auto kIslandGridRow = OperatingItemType{48};

std::string Tile(int index) { return std::string(kBoard) + "/Ditu/Tile" + std::to_string(index); }
// The arrow that leads on from the tile in that slot of the board's winding path, counted from 0.
std::string ArrowAfter(int slot) {
  return std::string(kBoard) + "/Jiantou/arrow" + std::to_string(4 - slot);
}

// The island grid on the six-grid board: a free step is asked a second after the tap, a bought
// step counts one on the bar below, whose reached box opens once.
TEST_F(GridGiftJourney, TheIslandGridTakesItsStepsOnTheSixGridBoardAndFillsItsBar) {
  constexpr int kIslandGrid = 43;
  const auto progress = [&] {
    return server.Look([&](sandbox::Player& farmer) {
      return farmer.Part<sandbox::GridGifts>().byKey[kIslandGrid];
    });
  };
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenView(kHub, OperatingCenterViewData{.itemtype = kIslandGridRow});
  player.WaitFor(kBoard);
  player.Wait(1);
  player.Shot("island grid");
  for (int index = 1; index <= 6; ++index) EXPECT_TRUE(player.Sees(Tile(index))) << index;
  EXPECT_TRUE(player.Sees(Tile(2) + "/BJ/BuyBtn/lockIocn"));

  player.Tap(Tile(1) + "/BJ/NoBuy");
  player.Wait(0.5);
  EXPECT_EQ(server.Count<protos::TryGetGridGift_C>(), 0);
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  player.Wait(2);
  EXPECT_EQ(server.Only<protos::TryGetGridGift_C>()->getGiftId, 43001);
  EXPECT_EQ(player.Reads(Tile(1) + "/BJ/BuyBtn/BuyText"), "$0.99");
  EXPECT_FALSE(player.Sees(Tile(1) + "/BJ/BuyBtn/lockIocn"));

  player.Tap(Tile(1) + "/BJ/BuyBtn");
  PayInTheStoreSheet(player);
  player.Wait(3);
  EXPECT_EQ(progress().bought, 1);
  EXPECT_TRUE(
      player.Sees(std::string(kBoard) + "/rewardParent/Box2/uitx_tongyong_shengjijiemian3"));
  player.Shot("island grid after a purchase");
  player.Tap(std::string(kBoard) + "/rewardParent/Box2/iconBtn");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(progress().boxes, std::vector<int>{4311});
}

// However many of the island grid's baskets are taken, the tiles left stand on the path from its
// first slot and its arrows lead from each to the next: near the ladder's end too, where the
// baskets taken among its last six leave the board.
TEST_F(GridGiftJourney, TheIslandGridsArrowsLeadFromTileToTileToTheEndOfItsLadder) {
  const auto takeFree = [&] {
    player.Tap(Tile(1) + "/BJ/NoBuy");
    player.WaitFor("RewardView");
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilQuiet();
    player.Wait(2);
  };
  const auto buy = [&] {
    player.Tap(Tile(1) + "/BJ/BuyBtn");
    player.WaitFor("PopupTipTwoBtn");
    EXPECT_TRUE(player.SeesText("Island basket for $"));
    PayInTheStoreSheet(player);
    player.Wait(3);
  };
  const auto expectPath = [&](int tiles) {
    EXPECT_TRUE(player.Sees(Tile(tiles)));
    EXPECT_FALSE(player.Sees(Tile(tiles + 1)));
    for (int slot = 0; slot < 5; ++slot)
      EXPECT_EQ(player.Sees(ArrowAfter(slot)), slot < tiles - 1) << "after slot " << slot;
  };
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenView(kHub, OperatingCenterViewData{.itemtype = kIslandGridRow});
  player.WaitFor(kBoard);
  player.Wait(1);
  expectPath(6);

  takeFree();
  player.Shot("island grid after its first basket");
  expectPath(6);
  buy();
  takeFree();
  expectPath(6);
  // The fourth of nine baskets: the last six stay in the window, and the one taken leaves it.
  buy();
  player.Shot("island grid near its end");
  expectPath(5);
  EXPECT_EQ(player.Reads(Tile(1) + "/BJ/NoBuy/BuyText"), "Free");
  EXPECT_FALSE(player.Sees(Tile(1) + "/BJ/NoBuy/lockIocn"));
}

// The bargain ladder of the second week opens from its page of the offers in its own theme, and its
// free step pays once however quickly it is tapped twice.
TEST_F(GridGiftJourney, TheBargainLadderOpensInItsOwnThemeAndPaysItsFreeStepOnce) {
  constexpr int kBargainFreeCoins = 500;
  OpenTheBargainLadder();
  player.Shot("bargain ladder");
  EXPECT_TRUE(player.SeesText("Bargain ladder"));
  EXPECT_EQ(player.Reads(Cell(2) + "/payButton/numText"), "$1.99");

  const int coins = server.Coins();
  TakeTheFreeStep(true);
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::TryGetGridGift_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + kBargainFreeCoins);
  EXPECT_EQ(StepsOf(kBargain), std::vector<int>{54001});
}

// Any one step of the bargain ladder may be taken, its dearest before the free one; once it is
// bought the ladder closes with the offers around it.
TEST_F(GridGiftJourney, TheBargainLadderSellsAnyOneOfItsStepsAndThenCloses) {
  constexpr int kDearestStep = 54003;
  constexpr int kDearestDiamonds = 400;
  OpenTheBargainLadder();
  const int diamonds = server.Diamonds();
  player.Tap(Cell(3) + "/payButton");
  PayInTheStoreSheet(player);
  player.WaitUntilGone(kView, 5);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kHub));
  EXPECT_EQ(StepsOf(kBargain), std::vector<int>{kDearestStep});
  EXPECT_EQ(server.Diamonds(), diamonds + kDearestDiamonds);
  EXPECT_FALSE(GameApp::Resolve<GridGiftDataModule>()->IsOpen(kBargain));
}

// The lantern ladder of the third week greets the login in its own theme, once that day: its free
// step pays once, and the next login of the day shows it no more.
TEST_F(GridGiftJourney, TheLanternLadderGreetsTheLoginInItsOwnThemeOnceADay) {
  static constexpr int kLantern = 49;
  MeetTheGridOfDay(20);
  player.Shot("the lantern ladder greets the login");
  EXPECT_TRUE(player.SeesText("Lantern ladder"));
  const int coins = server.Coins();
  TakeTheFreeStep(true);
  EXPECT_EQ(server.Count<protos::TryGetGridGift_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 600);
  EXPECT_EQ(StepsOf(kLantern), std::vector<int>{49001});

  // The welcome box stands at the bar's start, which the paid steps alone fill, and opens for the
  // free step: it shows an opened box with its tick on it.
  player.Tap(Box(1) + "/iconBtn");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  player.Wait(1);
  player.Shot("the lantern ladder's first box opened");
  EXPECT_EQ(server.Coins(), coins + 600 + 400);
  const Handle<Node> icon = player.Find(Box(1) + "/iconBtn");
  EXPECT_EQ(icon->Get<Image>()->sprite->name, "📦") << "an opened box, as on the daily page";
  const Rect box = ScreenRect(icon);
  const Vec2 tick = ScreenRect(player.Find(Box(1) + "/completeIcon")).center();
  EXPECT_TRUE(box.x < tick.x && tick.x < box.x + box.width && box.y < tick.y &&
              tick.y < box.y + box.height)
      << "the tick at " << tick.x << ", " << tick.y;
  const Handle<Node> bar = player.Find(std::string(kView) + "/scoreSlider");
  EXPECT_EQ(bar->Get<Slider>()->Value(), 0);
  EXPECT_NEAR(box.center().x, ScreenRect(bar).x, 4);

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  for (int popup = 0; popup < 8 && Game::UI()->HasOpenView(); ++popup) {
    EXPECT_FALSE(player.Sees(kView)) << "once a day";
    player.Back();
    player.Wait(1);
    player.WaitUntilQuiet();
  }
}

// The holiday's week carries the New Year ladder, which greets the login in its own theme with the
// box of the holiday's group beside a line that tells of it, and whose free step pays once.
TEST_F(GridGiftJourney, TheHolidaysNewYearLadderGreetsTheLoginInItsOwnTheme) {
  static constexpr int kNewYear = 22;
  MeetTheGridOfDay(50);
  player.Shot("the new year ladder greets the login");
  EXPECT_TRUE(player.SeesText("New Year ladder"));
  EXPECT_EQ(player.Reads(Cell(2) + "/payButton/numText"), "$1.99");
  EXPECT_TRUE(player.Sees(std::string(kView) + "/rewardRoot2/iconParent/Box1"));
  EXPECT_TRUE(player.SeesText("Take the three steps in any order, and the box opens"));
  EXPECT_FALSE(player.Sees(std::string(kView) + "/scoreSlider"));
  const int coins = server.Coins();
  TakeTheFreeStep(true);
  EXPECT_EQ(server.Count<protos::TryGetGridGift_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 800);
  EXPECT_EQ(StepsOf(kNewYear), std::vector<int>{22001});
}

// The New Year ladder is taken in any order: its last step taken first leaves the others to take,
// without the thanks of a finished ladder, and its third step opens its box by itself, once.
TEST_F(GridGiftJourney, TheNewYearLadderIsTakenInAnyOrderAndItsThirdStepOpensItsBox) {
  static constexpr int kNewYear = 22;
  constexpr char kThanks[] = "Every step is taken. Thank you!";
  constexpr int kBoughtAndBoxDiamonds = 150 + 60;
  MeetTheGridOfDay(50);
  for (const int slot : {3, 1}) {
    player.Tap(Cell(slot) + "/freeButton");
    player.WaitFor("RewardView");
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilQuiet();
    player.Wait(1);
    EXPECT_FALSE(player.SeesText(kThanks)) << slot;
  }
  EXPECT_EQ(StepsOf(kNewYear), (std::vector<int>{22003, 22001}));

  const int diamonds = server.Diamonds();
  player.Tap(Cell(2) + "/payButton");
  PayInTheStoreSheet(player);
  // The box's prize, and any other that comes, each closed as it comes.
  for (int shown = 0; shown < 6; ++shown) {
    player.Wait(1.5);
    if (!player.Sees("RewardView")) break;
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilQuiet();
  }
  player.Shot("the new year ladder taken");
  EXPECT_EQ(server.Diamonds(), diamonds + kBoughtAndBoxDiamonds);
  EXPECT_EQ(server.Look([](sandbox::Player& farmer) {
    return farmer.Part<sandbox::GridGifts>().byKey[kNewYear].boxes;
  }),
            std::vector<int>{2210});
  EXPECT_EQ(server.Count<protos::TryGetGridBox_C>(), 0);
  EXPECT_FALSE(GameApp::Resolve<GridGiftDataModule>()->IsOpen(kNewYear));
}

// A grid of its own keeps its own dates: the hero ladder is not offered before its fourth day, is
// from then on, and closes with the offers around it when its time runs out, whatever runs on.
TEST_F(GridGiftJourney, TheHeroLadderOpensAndClosesOnItsOwnDates) {
  constexpr int64_t kLastMs = 20'000;
  ScheduleBegan(3 * kDayMs - kHourMs);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(Grids()->IsOpen(kHeroLadder)) << "before its first day";

  player.Restart(kHourMs / 1000 + 60);
  player.WaitUntilQuiet();
  EXPECT_TRUE(Grids()->IsOpen(kHeroLadder)) << "on its first day";

  ScheduleBegan(6 * kDayMs - kLastMs);
  player.Restart(1);
  OpenTheHeroLadder();
  player.Shot("the hero ladder's last seconds");
  EXPECT_TRUE(player.Sees(Cell(1) + "/freeButton"));
  server.Forget();
  player.WaitUntilGone(kView, 30);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kHub));
  EXPECT_EQ(server.Only<protos::TryGetAllGridsData_C>()->activityType,
            std::vector<int>{kHeroLadder});
  EXPECT_EQ(Grids()->GetActivityGridDataByType(kHeroLadder), nullptr);
  EXPECT_TRUE(Grids()->IsOpen(kGrid)) << "the week of the global grid runs on";
}

// The hero ladder's steps are taken in turn, its bought ones each in the store: what else a bought
// step gives shows first, and then the card pack that it holds opens; the last step leaves none to
// take, so the box opens by itself before that step's packs, which show no other prize.
TEST_F(GridGiftJourney, TheHeroLadderOpensTheCardPacksOfItsStepsInTurn) {
  constexpr char kPack[] = "JouneryPhotoPackageRewardView/confirmBtn";
  constexpr char kCards[] = "HeroPhotosRewardView/confirmBtn";
  const std::string current = std::string(kView) + "/centerRoot/*[0]/";
  const auto steps = [&] { return StepsOf(kHeroLadder); };
  // Pays for the current step and waits for the first prize that it shows.
  const auto buyTheCurrentStep = [&] {
    player.Tap(current + "payButton");
    player.WaitFor("PopupTipTwoBtn");
    player.Tap("PopupTipTwoBtn/ConfirmBtn");
    player.WaitFor("RewardView", 5);
  };
  const auto openThePacks = [&] {
    player.WaitFor(kPack, 10);
    player.Tap(kPack);
    player.WaitFor(kCards, 20);
    player.Tap(kCards);
    player.WaitUntilGone("HeroPhotosRewardView", 5);
  };
  ScheduleBegan(4 * kDayMs);
  OpenTheHeroLadder();
  player.Shot("the hero ladder");
  EXPECT_TRUE(player.Sees(Cell(2) + "/promptBtn"));

  player.Tap(Cell(2) + "/payButton");
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText("Take the gifts in turn"));
  EXPECT_TRUE(server.All<protos::CreateOrder_C>().empty()) << "a bought step out of turn";

  TakeTheFreeStep(false);
  player.Wait(2);
  const int diamonds = server.Diamonds();
  buyTheCurrentStep();
  player.Shot("what the first bought step gave besides its pack");
  EXPECT_EQ(player.Reads("RewardView/awardContent_1/*[0]/Num"), "30");
  EXPECT_EQ(player.Count("RewardView/awardContent_1/*"), 1) << "the pack opens apart";
  player.Tap("RewardView/confirmBtn");
  openThePacks();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds + 30);
  EXPECT_EQ(steps(), (std::vector<int>{61001, 61002}));

  player.Tap(current + "freeButton");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  player.Wait(2);
  buyTheCurrentStep();
  player.Shot("the hero ladder's box with its last step");
  EXPECT_EQ(player.Reads("RewardView/awardContent_1/*[0]/Num"), "40");
  player.Tap("RewardView/confirmBtn");
  player.WaitFor(kPack, 10);
  EXPECT_EQ(player.Count("JouneryPhotoPackageRewardView/awardContent_1/*"), 2);
  openThePacks();
  player.Wait(1.5);
  EXPECT_FALSE(player.Sees("RewardView")) << "a step of packs alone shows no other prize";
  EXPECT_EQ(steps(), (std::vector<int>{61001, 61002, 61003, 61004}));
  EXPECT_EQ(server.Diamonds(), diamonds + 30 + 40);
}

}  // namespace
}  // namespace thornvale
