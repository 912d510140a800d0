#include <map>

#include "core/game.h"
#include "core/timer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "orders/market/market_data_module.h"
#include "orders/market/market_grid.h"
#include "player/item_data_module.h"
#include "protos/market.h"
#include "sandbox/rules/assets.h"
#include "tables/Item.h"
#include "tables/Market.h"
#include "tests/support/back_steps.h"
#include "tests/support/flying_drops.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/price_discount.h"
#include "tests/support/replace_table.h"

namespace thornvale {
namespace {

constexpr int kMarketLevel = 2;

class MarketJourney : public Journey {
 protected:
  void SetUp() override {
    player.EnterIsland();
    server.SetLevel(kMarketLevel);
    server.Give(sandbox::Coins(500));
    server.Give(sandbox::Diamonds(100));
    player.Restart();
    player.WaitUntilQuiet();
  }
  void OpenMarket() { player.OpenBy(island::kMarket, "MarketView/RefreshGrid"); }
  void SellOutTheFirstStall() {
    OpenMarket();
    player.Tap("MarketViewTips/CloseBtn");
    player.Tap(Cell(0));
    player.WaitUntilQuiet();
  }
  static Ref<IMarketGrid> Stall(int index) { return Injected<IMarketDataModule>()->GetGrid(index); }
  // The name of an item's picture, without the atlas that holds it.
  static std::string IconName(int item) {
    const std::string icon = Item_items::Get(item)->icon;
    return icon.substr(icon.rfind('.') + 1);
  }
  // Wishes for the first item that the well offers; the well opens and starts its reveal.
  void Wish() {
    player.Tap("MarketView/WishingWellBtn");
    player.WaitFor("SelectItemView/AllScroll");
    player.Tap("SelectItemView/AllScroll/*[0]");
    player.Tap("SelectItemView/searchBtn");
    player.WaitFor("WishingWellView/WishBtn");
  }
  // Wishes and waits until the well's slots are revealed.
  void WishAndWaitForTheWell() {
    Wish();
    player.Wait(5);
  }
  static std::string WellSlot(int index) {
    return "WishingWellView/GridRoot/*[" + std::to_string(index) + "]";
  }
  static std::string Cell(int index) {
    return "MarketView/GridRoot/*[" + std::to_string(index) + "]";
  }
};

TEST_F(MarketJourney, AStallSellsOutTheNextOneIsBoughtOpenAndTheBoardRefreshesForDiamonds) {
  OpenMarket();
  player.Tap("MarketViewTips/CloseBtn");
  player.WaitUntilGone("MarketViewTips");
  EXPECT_EQ(player.Count("MarketView/GridRoot/*"), 4) << "three open stalls and the next to buy";
  player.Shot("market");

  const AssetsEntry goods = Stall(0)->Content().at(0);
  const int held = Game::DataItem()->getItemNumById(goods.id);
  player.Tap(Cell(0));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryPayGrid_C>(), 1);
  EXPECT_EQ(Stall(0)->Status(), MarketGridStatus::SoldOut);
  EXPECT_TRUE(player.Sees(Cell(0) + "/Null"));
  EXPECT_EQ(server.Stock(goods.id), held + goods.count);

  const int diamonds = server.Diamonds();
  player.OpenBy(Cell(3), "ConfirmBuy/currencyGreenBtn");
  player.Tap("ConfirmBuy/currencyGreenBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds - 10);
  EXPECT_EQ(Stall(3)->Status(), MarketGridStatus::Assets);
  EXPECT_EQ(player.Count("MarketView/GridRoot/*"), 5);

  player.Wait(600);
  const int price = Injected<IMarketDataModule>()->GetResetPrice();
  ASSERT_GT(price, 0);
  player.Tap("MarketView/RefreshGrid");
  player.Tap("ConfirmBuy/currencyGreenBtn");
  player.WaitUntilQuiet();
  EXPECT_NEAR(server.Diamonds(), diamonds - 10 - price, 1);
  EXPECT_EQ(Stall(0)->Status(), MarketGridStatus::Assets);
  EXPECT_FALSE(player.Sees(Cell(0) + "/Null"));
  player.Wait(3);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
}

// While diamonds cost a fifth less, the next stall and the board's refresh take the discounted
// prices that their confirmations show.
TEST_F(MarketJourney, WhileDiamondsCostLessTheStallAndTheRefreshTakeThePricesThatTheyShow) {
  RunADiscount(server, player, kFifthOffDiamonds, 120);
  SellOutTheFirstStall();

  const int diamonds = server.Diamonds();
  player.OpenBy(Cell(3), "ConfirmBuy/currencyGreenBtn");
  player.Shot("the next stall at a discount");
  EXPECT_EQ(player.Reads("ConfirmBuy/priceTxt"), "8");
  player.Tap("ConfirmBuy/currencyGreenBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds - 8);

  player.Wait(600);
  player.Tap("MarketView/RefreshGrid");
  player.WaitFor("ConfirmBuy/currencyGreenBtn");
  const int refresh = std::stoi(player.Reads("ConfirmBuy/priceTxt"));
  EXPECT_LT(refresh, Injected<IMarketDataModule>()->GetResetPrice());
  player.Tap("ConfirmBuy/currencyGreenBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds - 8 - refresh);
  EXPECT_EQ(Stall(0)->Status(), MarketGridStatus::Assets);
  player.Wait(3);
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
}

// Every stall fills with a box of goods for diamonds.
class MarketOfBoxesJourney : public MarketJourney {
 protected:
  void SetUp() override {
    ReplaceTable<Market_Data>(
        "id,WishingWellRefreshTime,MarketRefreshTime,MarketRefresnBoxProbability,BoxItemCount,"
        "BoxItemDiscount,WishingWellItemTypes",
        {"1,600,1800,100,3,80,13|1"});
    MarketJourney::SetUp();
  }
};

// While diamonds cost a fifth less, a box takes the discounted price that its stall shows.
TEST_F(MarketOfBoxesJourney, WhileDiamondsCostLessABoxTakesThePriceThatItsStallShows) {
  RunADiscount(server, player, kFifthOffDiamonds, 120);
  OpenMarket();
  player.Tap("MarketViewTips/CloseBtn");
  player.WaitUntilGone("MarketViewTips");
  ASSERT_TRUE(Stall(0)->IsBox());
  const int shown = std::stoi(player.Reads(Cell(0) + "/SellingCount"));
  EXPECT_LT(shown, Stall(0)->SellingPrice().count);
  const int diamonds = server.Diamonds();
  player.Tap(Cell(0));
  player.WaitUntilQuiet();
  EXPECT_EQ(Stall(0)->Status(), MarketGridStatus::SoldOut);
  EXPECT_EQ(server.Diamonds(), diamonds - shown);
  player.Wait(3);
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
}

// A quick second tap on a stall, before its purchase is answered, buys nothing more and is told no
// refusal: the stall is sold out once the first purchase lands.
TEST_F(MarketJourney, ADoubleTapOnAStallBuysItOnce) {
  OpenMarket();
  player.Tap("MarketViewTips/CloseBtn");
  player.WaitUntilGone("MarketViewTips");
  const AssetsEntry goods = Stall(0)->Content().at(0);
  const int held = server.Stock(goods.id);
  server.Hold<protos::TryPayGrid_C>();
  player.DoubleClick(Cell(0), 0.15);
  server.Release();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryPayGrid_C>(), 1);
  EXPECT_EQ(Stall(0)->Status(), MarketGridStatus::SoldOut);
  EXPECT_FALSE(player.SeesText("That cannot be done right now."));
  EXPECT_EQ(server.Stock(goods.id), held + goods.count);

  player.Tap(Cell(0));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryPayGrid_C>(), 1) << "a sold-out stall asks for nothing";
}

// What a stall sold stays in the warehouse and the stall stays sold out after the game is quit
// and started again, whether it was bought with one click or a double click.
TEST_F(MarketJourney, GoodsBoughtAtAStallOutlastAQuitAndARestart) {
  OpenMarket();
  player.Tap("MarketViewTips/CloseBtn");
  player.WaitUntilGone("MarketViewTips");
  struct Purchase {
    int stall;
    bool doubleClick;
  };
  std::map<int, int> held;
  for (const Purchase purchase : {Purchase{0, false}, Purchase{1, true}}) {
    const AssetsEntry goods = Stall(purchase.stall)->Content().at(0);
    const int before = server.Stock(goods.id);
    if (purchase.doubleClick) {
      player.DoubleClick(Cell(purchase.stall), 0.15);
    } else {
      player.Click(Cell(purchase.stall));
    }
    player.WaitUntilQuiet();
    EXPECT_EQ(server.Stock(goods.id), before + goods.count) << goods.id;
    held[goods.id] = 0;
  }
  for (auto& [item, count] : held) count = server.Stock(item);
  const int coins = server.Coins();
  const int diamonds = server.Diamonds();

  player.Restart();
  player.WaitUntilQuiet();
  for (const auto& [item, count] : held) {
    EXPECT_EQ(Game::DataItem()->getItemNumById(item), count) << item;
    EXPECT_EQ(server.Stock(item), count) << item;
  }
  EXPECT_EQ(server.Coins(), coins);
  EXPECT_EQ(server.Diamonds(), diamonds);
  EXPECT_EQ(server.Count<protos::TryPayGrid_C>(), 2) << "nothing is bought again after the restart";
  OpenMarket();
  EXPECT_TRUE(player.Sees(Cell(0) + "/Null"));
  EXPECT_TRUE(player.Sees(Cell(1) + "/Null"));
}

// The market's help opens by itself at the first visit only, and steps or is swiped page by page,
// lighting the dot of the page shown.
TEST_F(MarketJourney, TheHelpOpensAtTheFirstVisitAndTurnsItsPages) {
  constexpr char kHelp[] = "MarketViewTips";
  const std::string help = kHelp;
  OpenMarket();
  player.WaitFor(help + "/RightBtn", 5);
  EXPECT_FALSE(player.Sees(help + "/LeftBtn"));
  EXPECT_EQ(player.Count(help + "/Dot/*"), 3);
  EXPECT_FALSE(player.Sees(help + "/Dot/*[0]/Choose"));
  const Rect next = ScreenRect(player.Find(help + "/RightBtn"));
  player.Tap(help + "/RightBtn");
  player.Wait(1);
  EXPECT_TRUE(player.Sees(help + "/Dot/*[1]/Choose"));
  EXPECT_TRUE(player.Sees(help + "/LeftBtn"));
  EXPECT_EQ(ScreenRect(player.Find(help + "/RightBtn")), next) << "a second tap finds it again";
  player.Drag(ScreenPoint{1160, 540}, {ScreenPoint{760, 540}});
  player.Wait(1);
  player.Shot("the market's help, last page");
  EXPECT_TRUE(player.Sees(help + "/Dot/*[2]/Choose"));
  EXPECT_FALSE(player.Sees(help + "/RightBtn"));
  player.Tap(help + "/CloseBtn");
  player.WaitUntilGone(help);

  player.Tap("MarketView/Close");
  player.WaitUntilGone("MarketView");
  OpenMarket();
  EXPECT_FALSE(player.Sees(help)) << "seen once, it waits for the help button";
  player.Tap("MarketView/IntrButton");
  player.WaitFor(help + "/RightBtn", 5);
  EXPECT_FALSE(player.Sees(help + "/LeftBtn")) << "back at the first page";
}

TEST_F(MarketJourney, TheStallsFillAgainByThemselvesWhenTheirTimeIsUp) {
  SellOutTheFirstStall();
  ASSERT_EQ(Stall(0)->Status(), MarketGridStatus::SoldOut);
  player.Wait(1801);
  player.WaitUntilQuiet();
  EXPECT_GE(server.Count<protos::TryRefreshMarketGrid_C>(), 1);
  EXPECT_EQ(Stall(0)->Status(), MarketGridStatus::Assets);
  EXPECT_FALSE(player.Sees(Cell(0) + "/Null"));
}

// Away for longer than the board's wait, the player comes back to fresh stalls and a new countdown
// with a price, not to a board that nothing refreshes any more.
TEST_F(MarketJourney, AWaitThatRanOutWhileAwayRefreshesTheBoardAtTheNextLogin) {
  SellOutTheFirstStall();
  ASSERT_EQ(Stall(0)->Status(), MarketGridStatus::SoldOut);

  player.Restart(3 * 3600);
  OpenMarket();
  player.Wait(1);
  player.Shot("market after a long way");
  EXPECT_EQ(Stall(0)->Status(), MarketGridStatus::Assets);
  EXPECT_TRUE(Timer::IsTimerOpen(Injected<IMarketDataModule>()->NextRefreshTimer()));
  EXPECT_TRUE(player.Sees("MarketView/RefreshTimer"));
  EXPECT_GT(Injected<IMarketDataModule>()->GetResetPrice(), 0);
  EXPECT_NE(player.Reads("MarketView/RefreshGrid/Price"), "0");
}

TEST_F(MarketJourney, AWishFillsTheWellWhoseSlotsAreRevealedAndBoughtAndThenItCoolsDown) {
  OpenMarket();
  player.Tap("MarketViewTips/CloseBtn");
  player.Tap("MarketView/WishingWellBtn");
  player.WaitFor("SelectItemView/AllScroll");
  player.Wait(0.5);
  const Rect search = ScreenRect(player.Find("SelectItemView/searchBtn"));
  player.Tap("SelectItemView/AllScroll/*[0]");
  player.Wait(0.2);
  EXPECT_EQ(ScreenRect(player.Find("SelectItemView/searchBtn")), search)
      << "the pick shows beside the button, which stays where the finger goes next";
  player.Shot("a wish picked");
  player.Tap("SelectItemView/searchBtn");
  player.WaitFor("WishingWellView/WishBtn");
  player.WaitUntilQuiet();
  const int wished = server.Only<protos::TryGet_C>()->itemID;
  EXPECT_FALSE(Injected<IMarketDataModule>()->IsCanUseWell());
  // The slots are revealed one after another before the well can be used.
  player.Wait(5);
  player.Shot("well");

  const Ref<IMarketWellGrid> slot = Injected<IMarketDataModule>()->GetWellGrid(0);
  ASSERT_EQ(slot->Status(), MarketGridStatus::Assets);
  EXPECT_EQ(slot->Content().id, wished);
  const int held = server.Stock(wished);
  const int offered = slot->Content().count;
  player.Tap("WishingWellView/GridRoot/*[0]");
  // What was bought flies from its slot to the top bar as the well closes.
  WaitForFlying(player, {IconName(wished)});
  player.Shot("a wish bought");
  player.WaitUntilGone("WishingWellView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(wished), held + offered);
  EXPECT_EQ(slot->Status(), MarketGridStatus::SoldOut);

  player.Tap("MarketView/WishingWell");
  player.WaitFor("WishingWellView/WishBtn");
  player.Wait(5);
  player.Tap("WishingWellView/WishBtn");
  EXPECT_TRUE(player.SeesText("The well needs a rest before the next wish"));
  player.Wait(601);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryResetWell_C>(), 1);
  EXPECT_TRUE(Injected<IMarketDataModule>()->IsCanUseWell());
}

// A quick second tap on a well slot, before its purchase is answered, buys nothing more.
TEST_F(MarketJourney, ADoubleTapOnAWellSlotBuysItOnce) {
  OpenMarket();
  player.Tap("MarketViewTips/CloseBtn");
  WishAndWaitForTheWell();
  const Ref<IMarketWellGrid> slot = Injected<IMarketDataModule>()->GetWellGrid(0);
  ASSERT_EQ(slot->Status(), MarketGridStatus::Assets);
  const AssetsEntry goods = slot->Content();
  const int held = server.Stock(goods.id);
  server.Hold<protos::TryPayWellGrid_C>();
  player.DoubleClick("WishingWellView/GridRoot/*[0]", 0.15);
  server.Release();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryPayWellGrid_C>(), 1);
  EXPECT_FALSE(player.SeesText("That cannot be done right now."));
  EXPECT_EQ(server.Stock(goods.id), held + goods.count);
  EXPECT_EQ(slot->Status(), MarketGridStatus::SoldOut);
}

// While the slots are revealed, a slot still flickering through random goods sells nothing to a
// tap. Once revealed, each slot shows its own offer at its own price, in colour, and a tap on the
// second slot buys what that slot shows.
TEST_F(MarketJourney, AFlickeringWellSlotSellsNothingAndEachRevealedOneSellsItsOwnOffer) {
  OpenMarket();
  player.Tap("MarketViewTips/CloseBtn");
  Wish();
  player.Wait(1.5);
  player.Shot("the second slot flickering");
  const Rect flickering = ScreenRect(player.Find(WellSlot(1)));
  player.Click(ScreenPoint{(flickering.min().x + flickering.max().x) / 2,
                           (flickering.min().y + flickering.max().y) / 2});
  player.Wait(0.5);
  EXPECT_EQ(server.Count<protos::TryPayWellGrid_C>(), 0);
  EXPECT_TRUE(player.Sees("WishingWellView"));

  player.Wait(5);
  player.Shot("the well revealed");
  std::vector<int> forSale;
  for (int index = 0; index < player.Count("WishingWellView/GridRoot/*"); ++index) {
    const Ref<IMarketWellGrid> slot = Injected<IMarketDataModule>()->GetWellGrid(index);
    if (slot->Status() != MarketGridStatus::Assets) continue;
    forSale.push_back(index);
    const std::string cell = WellSlot(index);
    EXPECT_EQ(player.Reads(cell + "/Full/Count"), std::to_string(slot->Content().count)) << cell;
    EXPECT_EQ(player.Reads(cell + "/CurrencyCount"), std::to_string(slot->SellingPrice().count))
        << cell;
    EXPECT_FALSE(player.Find(cell)->Get<Image>()->material) << cell << " is not grey";
  }
  ASSERT_GE(forSale.size(), 2u);
  const Ref<IMarketWellGrid> second = Injected<IMarketDataModule>()->GetWellGrid(forSale[1]);
  const AssetsEntry goods = second->Content();
  const int held = server.Stock(goods.id);
  const int coins = server.Coins();
  const int price = second->SellingPrice().count;
  player.Tap(WellSlot(forSale[1]));
  player.WaitUntilGone("WishingWellView");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::TryPayWellGrid_C>()->index, forSale[1]);
  EXPECT_EQ(server.Stock(goods.id), held + goods.count);
  EXPECT_EQ(server.Coins(), coins - price);
}

// A wish chosen from the well itself shows its answer there: the picker over the well closes,
// the back key then closes the well, and the market's well button counts the rest down.
TEST_F(MarketJourney, AWishChosenFromTheWellShowsItsOffersInTheWell) {
  OpenMarket();
  player.Tap("MarketViewTips/CloseBtn");
  player.Tap("MarketView/WishingWell");
  player.WaitFor("WishingWellView/WishBtn");
  player.Wait(5);
  player.OpenBy("WishingWellView/ChoiceBtn", "SelectItemView/AllScroll");
  player.Tap("SelectItemView/AllScroll/*[0]");
  player.Tap("SelectItemView/searchBtn");
  player.WaitUntilGone("SelectItemView");
  player.WaitUntilQuiet();
  player.Shot("a wish from the well");
  EXPECT_EQ(server.Count<protos::TryGet_C>(), 1);
  EXPECT_EQ(Injected<IMarketDataModule>()->GetWellGrid(0)->Status(), MarketGridStatus::Assets);
  EXPECT_TRUE(player.Sees("WishingWellView/GridRoot/*[0]/Full/Icon"));
  player.Back();
  back_steps::StaysAsItIs(player, 1, "MarketView", "WishingWellView");
  EXPECT_NE(player.Reads("MarketView/WishingWellBtn/Text"), "Wishing well");
}

TEST_F(Journey, TheStallsWithoutAPriceOpenWithTheEraThatOpensTheMarket) {
  player.EnterIsland();
  server.ListAsDeveloper();
  server.Command({"era " + std::to_string(kMarketLevel)});
  player.Sync();
  player.WaitUntilQuiet();
  player.OpenBy(island::kMarket, "MarketView/RefreshGrid");
  player.Tap("MarketViewTips/CloseBtn");
  player.WaitUntilGone("MarketViewTips");
  player.Shot("market_era");
  EXPECT_EQ(player.Count("MarketView/GridRoot/*"), 4) << "three open stalls and the next to buy";
}

}  // namespace
}  // namespace thornvale
