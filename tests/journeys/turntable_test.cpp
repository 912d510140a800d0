#include <array>
#include <cmath>
#include <map>
#include <set>

#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/wheels/views/turn_table_group_panel.h"
#include "core/container.h"
#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "hud/calendar/activity_calender_module.h"
#include "net/net_response_package.h"
#include "protos/gift_grid.h"
#include "protos/purchase.h"
#include "protos/turntable.h"
#include "sandbox/rules/assets.h"
#include "sandbox/turntables.h"
#include "tables/GiftGrid.h"
#include "tables/TurnTable.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "tests/support/running_activity.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kEntrance[] = "HudGiftAndActivityView/turnTableBtn";
constexpr char kView[] = "TurnTableView2";
constexpr char kSpin[] = "TurnTableView2/StartBtn";
constexpr char kSpinAll[] = "TurnTableView2/StartBtn10";
constexpr char kNextStage[] = "TurnTableView2/RefreshBtn";
constexpr char kCells[] = "TurnTableView2/TurnTableReward";
constexpr char kRewardConfirm[] = "RewardView/confirmBtn";
constexpr int kTurnTable = 24;
constexpr int kBatch = 2499;
constexpr int kGroup = 2401;
constexpr int kLevel = 3;
constexpr int kCellCount = 8;
// The first stage's grids in table order: cell i shows grid kFirstGrid + i.
constexpr int kFirstGrid = 1101;
// The diamonds that each cell of the first stage pays, and what each costs while it is first in
// line.
constexpr std::array<int, 8> kDiamondPrizes = {0, 0, 0, 0, 0, 20, 0, 50};
constexpr std::array<int, 8> kPrices = {0, 5, 10, 15, 20, 25, 30, 40};
// The ribbons of the wheel's ranking that each cell pays; at 60 the ranking pays 20 diamonds.
constexpr std::array<int, 8> kRibbons = {0, 0, 30, 0, 0, 0, 60, 0};
int RankingDiamonds(int ribbonsBefore, int ribbonsAfter) {
  return ribbonsBefore < 60 && ribbonsAfter >= 60 ? 20 : 0;
}

class TurnTableJourney : public Journey {
 protected:
  void EnterWithWheel(int diamonds, std::map<int, int> won = {}) {
    server.Arrange([diamonds, won](sandbox::Player& farmer) {
      RunAlone(farmer, kTurnTable, kBatch)->giftGroupId = kGroup;
      sandbox::SetHeld(farmer, sandbox::Diamonds(diamonds));
      if (won.empty()) return;
      farmer.Part<sandbox::TurnTableWheel>() = {
          .batch = kBatch, .groupId = kGroup, .stageId = 1, .won = won};
    });
    server.SetLevel(kLevel);
    player.EnterIsland();
    player.WaitFor(kEntrance, 3);
  }
  // The spin buttons come back once the prizes have flown, and a ranking reward reached shows.
  void Spin(const std::string& button) {
    player.Tap(button);
    player.Wait(1);
    player.WaitFor(kSpin, 10);
    player.WaitUntilQuiet();
    TakeRankingReward();
  }
  void TakeRankingReward() {
    player.Wait(2);
    if (!player.Sees(kRewardConfirm)) return;
    player.Tap(kRewardConfirm);
    player.WaitUntilGone("RewardView");
    player.WaitUntilQuiet();
  }
  std::set<int> CellsWon() {
    std::set<int> cells;
    for (const auto& [grid, times] : Wheel().won) cells.insert(grid - kFirstGrid);
    return cells;
  }
  // The first opening of the group shows the wheel's store on top of it, which the player closes.
  void OpenWheel() {
    player.Tap(kEntrance);
    player.WaitFor(kSpin, 5);
    player.Wait(1);  // Until it has opened.
    if (!player.Sees("GridGiftView")) return;
    player.Back();
    player.WaitUntilGone("GridGiftView");
  }
  sandbox::TurnTableWheel Wheel() {
    return server.Look(
        [](sandbox::Player& farmer) { return farmer.Part<sandbox::TurnTableWheel>(); });
  }
  std::string Cell(int index, const std::string& part) {
    return std::string(kCells) + "/*[" + std::to_string(index) + "]/" + part;
  }
  // The cell under the pointer: cell i covers 45 i to 45 (i + 1) degrees.
  int CellUnderPointer() {
    const float angle = player.Find("TurnTableView2/Dynamic")->LocalAngles().z;
    const float turned = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    return static_cast<int>(turned / (360.0f / kCellCount));
  }
};

// The first spin costs nothing and wins the free prize, which is masked; the free spin then gives
// way to the price of the next prize in line, which the second spin pays for a prize drawn.
TEST_F(TurnTableJourney, ASpinLandsOnTheServersCellAndTheServerChargesTheGridsCost) {
  EnterWithWheel(200);
  OpenWheel();
  player.Shot("wheel");
  EXPECT_EQ(player.Reads("TurnTableView2/turntableTileText"), "Meadow wheel");
  EXPECT_TRUE(player.Sees(std::string(kSpin) + "/FreeTxt"));
  EXPECT_EQ(player.Reads(std::string(kSpinAll) + "/Pray/GameObject/Count"),
            "<color=#fff8eb>116</color>");

  player.Tap(kSpin);
  player.Wait(1);
  player.Shot("spinning");
  // The back key waits until the prize has flown.
  player.Back();
  player.Wait(0.2);
  EXPECT_TRUE(player.Sees(kView));
  player.WaitFor(kSpin, 10);
  player.WaitUntilQuiet();
  const int afterFirst = server.Diamonds();
  TakeRankingReward();
  EXPECT_EQ(server.Only<protos::Turn_C>()->type, 1);
  ASSERT_EQ(CellsWon(), std::set<int>{0});
  const int cell = 0;
  EXPECT_EQ(CellUnderPointer(), cell);
  EXPECT_FALSE(player.Sees(std::string(kSpin) + "/FreeTxt"));
  EXPECT_EQ(player.Reads(std::string(kSpin) + "/Pray/GameObject/Count"),
            "<color=#fff8eb>5</color>");
  for (int i = 0; i < kCellCount; ++i) EXPECT_EQ(player.Sees(Cell(i, "ImageMask")), i == cell) << i;
  EXPECT_EQ(afterFirst, 200 + kDiamondPrizes.at(cell) + RankingDiamonds(0, kRibbons.at(cell)));
  player.Shot("won");

  // The second spin costs what the first prize left in line costs.
  const int before = server.Diamonds();
  const int price = kPrices.at(1);
  Spin(kSpin);
  std::set<int> cells = CellsWon();
  ASSERT_EQ(cells.size(), 2u);
  cells.erase(cell);
  const int second = *cells.begin();
  EXPECT_EQ(CellUnderPointer(), second);
  const int ribbons = kRibbons.at(cell);
  EXPECT_EQ(server.Diamonds(), before - price + kDiamondPrizes.at(second) +
                                   RankingDiamonds(ribbons, ribbons + kRibbons.at(second)));
  EXPECT_EQ(Wheel().score, ribbons + kRibbons.at(second));
}

// Opened again, the ranking strip keeps one hand on its scroll area; a group that has no wheel row
// says so in two lines, the second with why.
TEST_F(TurnTableJourney, TheRankingStripIsSetUpAfreshAtEachOpening) {
  EnterWithWheel(200);
  OpenWheel();
  player.Back();
  player.WaitUntilGone(kView, 5);
  OpenWheel();
  const auto scroll = player.Find("TurnTableView2/RewardScroll")->Get<ScrollView>();
  ASSERT_TRUE(scroll);
  EXPECT_EQ(scroll->onValueChanged.size(), 1u);

  ExpectError("GetData() groupId=9999 not found");
  ExpectError("TimeLimitActivityGroupPanel_TurnTable.SetData() activityType=");
  ExpectError(
      "TimeLimitActivityGroupPanel_TurnTable.SetData() Message = the wheel group 9999 has no row");
  player.Find("TurnTableView2/ProgressRoot")
      ->Get<TimeLimitActivityGroupPanel_TurnTable>()
      ->ShowMineReward(9999);
}

// The calendar's row of the wheel opens it, as its button on the strip does.
TEST_F(TurnTableJourney, TheCalendarOpensTheWheel) {
  EnterWithWheel(200);
  Injected<IActivityCalender>()->jumpToActivity(kTurnTable, "");
  player.WaitFor(kSpin, 5);
}

// A wheel that begins while the player is on the island, whose run the login already listed, brings
// its entry to the strip at its start, and the entry opens the wheel.
TEST_F(TurnTableJourney, AWheelThatBeginsOnTheIslandShowsItsEntry) {
  constexpr int64_t kStartsInMs = 20'000;
  server.Arrange([](sandbox::Player& farmer) {
    const auto run = RunAlone(farmer, kTurnTable, kBatch);
    run->giftGroupId = kGroup;
    run->startTime = farmer.Now() + kStartsInMs;
    sandbox::SetHeld(farmer, sandbox::Diamonds(200));
  });
  server.SetLevel(kLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kEntrance));
  player.Wait(kStartsInMs / 1000 + 2);
  player.WaitFor(kEntrance, 3);
  OpenWheel();
}

// A double click on the entry, whose second click comes before the wheel's state has, opens the
// wheel once: a second answer would close the wheel that the first had opened.
TEST_F(TurnTableJourney, ADoubleClickOnTheEntryOpensTheWheel) {
  EnterWithWheel(200, {{kFirstGrid, 1}});
  server.Hold<protos::GetTurnTableInformation_C>();
  player.DoubleClick(kEntrance);
  player.Wait(0.3);
  server.Release();
  player.WaitFor(kSpin, 5);
  player.Wait(2);
  EXPECT_TRUE(Game::UI()->IsOpened(kView));
  EXPECT_EQ(server.Count<protos::GetTurnTableInformation_C>(), 1);
}

// A tap while the pointer turns lands it at once; the draw of every grid left takes the discounted
// sum, and the used-up stage brings the next.
TEST_F(TurnTableJourney, DrawingAllThatIsLeftEmptiesTheStageAndTheNextStageFollows) {
  EnterWithWheel(200);
  OpenWheel();
  player.Tap(kSpinAll);
  player.Wait(1.5);
  player.Tap("TurnTableView2/Hub");
  player.WaitFor(kNextStage, 3);
  player.WaitUntilQuiet();
  // The prizes' diamonds and those of the ranking's reward at 60 ribbons.
  EXPECT_EQ(server.Diamonds(), 200 - 116 + 20 + 50 + 20);
  EXPECT_EQ(Wheel().score, 90);
  player.Wait(2);
  player.Shot("ranking rewards");
  // The ranking's reward shows what it pays, though its record is told of twice.
  EXPECT_GE(player.Count("RewardView/awardContent_1/*"), 1);
  EXPECT_EQ(player.Reads("TurnTableView2/RankValue/ValueTxt"), "90");
  player.Tap(kRewardConfirm);
  player.WaitUntilGone("RewardView");
  player.WaitUntilQuiet();
  EXPECT_EQ(Wheel().won.size(), 8u);
  for (int i = 0; i < kCellCount; ++i) EXPECT_TRUE(player.Sees(Cell(i, "ImageMask"))) << i;
  EXPECT_FALSE(player.Sees(kSpin));
  player.Shot("used up");

  player.Tap(kNextStage);
  player.WaitUntilQuiet();
  EXPECT_EQ(Wheel().stageId, 2);
  EXPECT_TRUE(Wheel().won.empty());
  for (int i = 0; i < kCellCount; ++i) EXPECT_FALSE(player.Sees(Cell(i, "ImageMask"))) << i;
  EXPECT_EQ(player.Reads(Cell(0, "TextReward")), "1.5K");
  player.Shot("next stage");
  player.Back();
  player.WaitUntilGone(kView);
}

// Once the free prize is won, a spin without its price asks nothing of the server.
TEST_F(TurnTableJourney, ASpinThatCannotBePaidSendsNothing) {
  EnterWithWheel(0, {{kFirstGrid, 1}});
  OpenWheel();
  EXPECT_TRUE(player.Sees(Cell(0, "ImageMask")));
  player.Tap(kSpin);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::Turn_C>(), 0);
  EXPECT_TRUE(player.Sees("TurnTableView2/NotPrayBtn"));
  player.Shot("lacking");
}

constexpr char kGoldenEntrance[] = "HudGiftAndActivityView/turnTableBtn42";
constexpr char kGoldenOne[] = "TurnTableView42/StartBtn";
constexpr char kGoldenTen[] = "TurnTableView42/StartBtn10";
// The meadow wheel's first opening shows its store, its grid gift in the wheel's theme, once: the
// next opening shows the wheel alone, whose store button leads to it again.
TEST_F(TurnTableJourney, TheFirstOpeningShowsTheWheelsStoreOnce) {
  EnterWithWheel(200);
  player.Tap(kEntrance);
  player.WaitFor("GridGiftView/centerRoot/Step1/freeButton", 5);
  player.Wait(1);
  player.Shot("the meadow wheel's store");
  EXPECT_TRUE(player.SeesText("Meadow store"));
  player.Back();
  player.WaitUntilGone("GridGiftView");
  player.Back();
  player.WaitUntilGone("TurnTableView2");
  OpenWheel();
  EXPECT_FALSE(player.Sees("GridGiftView"));
  player.Tap("TurnTableView2/StoreBtn");
  player.WaitFor("GridGiftView/centerRoot/Step1/freeButton", 3);
}

// A step taken near the end of the store's ladder leaves it, and the steps left close up about the
// middle, where its place stood empty at the left; so they stand when the store opens again.
TEST_F(TurnTableJourney, TheStoresStepsLeftCloseUpOnceTheFreeOneIsTaken) {
  const std::string store = "GridGiftView/centerRoot/";
  const auto expectCentred = [&](const std::string& when) {
    const float middle = engine::ScreenRect(player.Find(store + "..")).center().x;
    const float left = engine::ScreenRect(player.Find(store + "Step2")).center().x;
    const float right = engine::ScreenRect(player.Find(store + "Step3")).center().x;
    EXPECT_NEAR((left + right) / 2, middle, 1) << when;
    EXPECT_GT(right - left, engine::ScreenRect(player.Find(store + "Step2")).width) << when;
  };
  EnterWithWheel(200);
  player.Tap(kEntrance);
  player.WaitFor(store + "Step1/freeButton", 5);
  player.Wait(1);
  player.Tap(store + "Step1/freeButton");
  player.WaitFor(kRewardConfirm);
  player.Tap(kRewardConfirm);
  player.WaitUntilGone("RewardView");
  player.WaitUntilQuiet();
  player.Shot("the meadow store after its free step");
  EXPECT_FALSE(player.Sees(store + "Step1"));
  expectCentred("after the free step");

  player.Back();
  player.WaitUntilGone("GridGiftView");
  player.Tap("TurnTableView2/StoreBtn");
  player.WaitFor(store + "Step2/payButton", 3);
  player.Wait(1);
  EXPECT_FALSE(player.Sees(store + "Step1"));
  expectCentred("opened again");
}

constexpr int kGoldenWheel = 42;
constexpr int kGoldenBatch = 4299;
constexpr int kGoldenGroup = 4201;
constexpr int kGoldenFirstGrid = 4211;

class GoldenWheelJourney : public Journey {
 protected:
  void EnterWithWheel(int diamonds) {
    server.Arrange([diamonds](sandbox::Player& farmer) {
      RunAlone(farmer, kGoldenWheel, kGoldenBatch)->giftGroupId = kGoldenGroup;
      sandbox::SetHeld(farmer, sandbox::Diamonds(diamonds));
    });
    server.SetLevel(5);
    player.EnterIsland();
    player.WaitFor(kGoldenEntrance, 3);
    player.Tap(kGoldenEntrance);
    player.WaitFor(kGoldenTen, 5);
    player.Wait(0.5);
  }
  sandbox::DiamondWheel Wheel() {
    return server.Look(
        [](sandbox::Player& farmer) { return farmer.Part<sandbox::DiamondWheel>(); });
  }
};

// Ten spins take the row's price, and the pointer stops on the cell of the last grid drawn.
TEST_F(GoldenWheelJourney, TenSpinsTakeTheirPriceAndLandOnTheLastGridDrawn) {
  EnterWithWheel(400);
  player.Wait(1);  // Until it has opened.
  player.Shot("golden wheel");
  EXPECT_EQ(player.Reads("TurnTableView42/turntableTileText"), "Golden wheel");
  EXPECT_EQ(player.Reads(std::string(kGoldenOne) + "/Pray/Count"), "20");
  EXPECT_EQ(player.Reads(std::string(kGoldenTen) + "/Pray/Count"), "180");
  player.Tap(kGoldenTen);
  player.Wait(1);
  player.WaitFor(kGoldenTen, 10);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::TurnTableTenDraw_C>()->drawNum, 10);
  EXPECT_EQ(server.Diamonds(), 400 - 180);
  ASSERT_EQ(Wheel().lastDraw.size(), 10u);
  const float angle = player.Find("TurnTableView42/Dynamic")->LocalAngles().z;
  const float turned = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
  EXPECT_EQ(static_cast<int>(turned / 45), Wheel().lastDraw.back() - kGoldenFirstGrid);
  player.Shot("drawn");
}

// Without the diamonds the wheel says so and asks nothing.
TEST_F(GoldenWheelJourney, ADrawThatCannotBePaidIsRefusedWithoutARequest) {
  EnterWithWheel(100);
  EXPECT_TRUE(player.Sees("TurnTableView42/NotPrayBtn"));
  player.Tap(kGoldenTen);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TurnTableTenDraw_C>(), 0);
  EXPECT_TRUE(player.SeesText("Not enough diamonds."));
}

// The golden wheel's store dot follows the golden wheel's own grid gift, whose free step waits,
// though the meadow wheel has no grid gift at all.
TEST_F(GoldenWheelJourney, TheStoresDotFollowsTheGoldenWheelsOwnGridGift) {
  server.Arrange([](sandbox::Player& farmer) {
    RunAlone(farmer, kGoldenWheel, kGoldenBatch)->giftGroupId = kGoldenGroup;
  });
  server.SetLevel(5);
  player.EnterIsland();
  player.WaitFor(kGoldenEntrance, 3);
  ASSERT_TRUE(Injected<GridGiftDataModule>()->HaveRed(kGoldenWheel));

  player.Tap(kGoldenEntrance);
  player.WaitFor(kGoldenTen, 5);
  player.Wait(1);
  // The first opening of the group shows the store on top of the wheel.
  if (player.Sees("GridGiftView")) {
    player.Back();
    player.WaitUntilGone("GridGiftView");
  }
  player.Shot("golden wheel store dot");
  ASSERT_TRUE(player.Sees("TurnTableView42/StoreBtn"));
  EXPECT_TRUE(player.Sees("TurnTableView42/StoreBtn/Red_Node__"));
}

// The golden wheel's store is its grid gift, drawn in the wheel's theme; its free step of diamonds
// pays once however quickly it is tapped twice.
TEST_F(GoldenWheelJourney, TheStoreIsTheWheelsGridGiftInTheWheelsTheme) {
  EnterWithWheel(400);
  player.Wait(1);
  ASSERT_TRUE(player.Sees("TurnTableView42/StoreBtn"));
  player.OpenBy("TurnTableView42/StoreBtn", "GridGiftView/centerRoot/Step1/freeButton");
  player.Shot("the golden wheel's store");
  EXPECT_TRUE(player.SeesText("Golden store"));
  EXPECT_EQ(player.Reads("GridGiftView/centerRoot/Step2/payButton/numText"), "$2.99");
  player.DoubleTap("GridGiftView/centerRoot/Step1/freeButton");
  player.WaitFor("RewardView/confirmBtn");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetGridGift_C>(), 1);
  EXPECT_EQ(server.Diamonds(), 400 + 20);
  player.Back();
  player.WaitUntilGone("GridGiftView");
  EXPECT_TRUE(player.Sees("TurnTableView42"));
}

constexpr char kStore[] = "TurnTableStoreView";
constexpr char kNextPage[] = "TurnTableStoreView/NextBtn";
constexpr char kPreviousPage[] = "TurnTableStoreView/PrevBtn";
constexpr int kRibbon = 43240001;
constexpr int kMeadowGroup = 2401;

class TurnTableStoreJourney : public Journey {
 protected:
  void OpenStore() {
    server.Arrange([](sandbox::Player& farmer) {
      RunAlone(farmer, 24, 2499)->giftGroupId = kMeadowGroup;
      sandbox::SetHeld(farmer, sandbox::Diamonds(300));
    });
    server.SetLevel(3);
    player.EnterIsland();
    OpenView(kStore, TurnTable_Data::Get(kMeadowGroup));
    player.WaitFor(kNextPage, 3);
    player.Wait(0.5);
  }
  std::string Page(int index, const std::string& part) {
    return "TurnTableStoreView/ViewRoot/*[" + std::to_string(index) + "]/" + part;
  }
};

// The pages slide one at a time; a pack bought for money is bought once, and a trade takes its
// diamonds.
TEST_F(TurnTableStoreJourney, ThePagesSlideAndEachPackIsBoughtOnce) {
  OpenStore();
  player.Shot("first page");
  EXPECT_EQ(player.Count("TurnTableStoreView/ViewRoot/*"), 3);
  EXPECT_FALSE(player.Sees(kPreviousPage));
  EXPECT_EQ(player.Reads(Page(0, "BgRoot/*/NumText")), "30");
  EXPECT_EQ(player.Reads(Page(0, "BgRoot/*/Discount/DiscountText")), "20%");

  // What the pack holds shows at the treasure button and goes at the next touch.
  player.Tap(Page(0, "BgRoot/*/TreasureBtn"));
  EXPECT_TRUE(player.Sees(Page(0, "BgRoot/*/RewordTipRoot/*")));
  player.Tap(Page(0, "BgRoot/*/NumText"));
  EXPECT_FALSE(player.Sees(Page(0, "BgRoot/*/RewordTipRoot/*")));

  player.Tap(Page(0, "Buy/BuyBtn"));
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_EQ(server.Stock(kRibbon), 30);

  // A second press during the slide is ignored.
  player.Tap(kNextPage);
  player.Wait(0.1);
  player.Tap(kNextPage);
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kPreviousPage));
  EXPECT_TRUE(player.Sees(kNextPage));
  player.Tap(kNextPage);
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kNextPage));
  player.Shot("trade page");
  EXPECT_EQ(player.Reads(Page(2, "Buy/BuyBtn/DiamondIcon/DiamondText")), "x100");
  player.Tap(Page(2, "Buy/BuyBtn"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), 300 + 20 - 100);
  EXPECT_EQ(server.Stock(kRibbon), 30 + 40);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);

  // Closed, the store brings the wheel back.
  player.Tap("TurnTableStoreView/CloseBtn");
  player.WaitFor("TurnTableView2/StartBtn", 5);
  EXPECT_FALSE(player.Sees(kStore));
}

}  // namespace
}  // namespace thornvale
