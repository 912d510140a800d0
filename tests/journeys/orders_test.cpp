#include <map>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/anim/skeleton.h"
#include "engine/base/date_time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "instances/instance_data_module.h"
#include "orders/beach_market_data_module.h"
#include "orders/feed_order.h"
#include "orders/order_data_module.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "protos/farm.h"
#include "protos/login_data.h"
#include "protos/order.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "tables/Order.h"
#include "tests/support/flying_drops.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/order_board.h"
#include "tests/support/quick_delivery.h"
#include "tests/support/screen_search.h"
#include "tests/support/text_rims.h"
#include "tests/support/willow_isle.h"
#include "ui/ui_service.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kWheat = 1001;
constexpr int kChickenFeed = 1201;
constexpr int kTripSeconds = 6;
constexpr int kCorn = 1002;
constexpr int kCabin = 830101;
constexpr int kBeachLevel = 3;
constexpr int kSkinsLevel = 4;
// The border of a tile of goods, with its shadow and a little air inside it.
constexpr float kTileRim = 12;

class OrderJourney : public Journey {
 protected:
  void OpenBoard() { OpenOrderBoard(player); }
  // The first house grows hungry on a new island, with wheat and corn enough for its meal.
  void ShowAHungryHouseWithItsFoodInStock() {
    player.EnterIsland();
    server.Give(sandbox::Items(kWheat, 10));
    server.Give(sandbox::Items(kCorn, 10));
    player.Sync();
    player.WaitFor("TipBgImage");
  }
  // The first order asks for two wheat, which the warehouse then holds.
  void OpenBoardWithTheFirstOrderFillable() {
    player.EnterIsland();
    server.Give(sandbox::Items(kWheat, 2));
    player.Sync();
    OpenBoard();
  }
  void Send() {
    player.Tap("OrderView/CompletedBtn");
    player.WaitUntilQuiet();
  }
  // The second order asks for three wheat, of which two are held: its send offers the third.
  void SendTheSecondOrderShortOfAWheat() {
    player.EnterIsland();
    server.Set(sandbox::Items(kChickenFeed, 0));
    server.Set(sandbox::Items(kWheat, 2));
    player.Sync();
    OpenBoard();
    player.Tap("OrderView/OrderRoot/Cells/*[1]");
    player.Wait(0.5);
    ASSERT_EQ(Injected<OrderDataModule>()->LastOrderId, 2);
    player.Tap("OrderView/CompletedBtn");
    player.WaitFor("BuyCommonItemView/Buy");
  }
  // Gives the goods that the order asks for, picks its cell, sends it and waits for the boat's
  // return.
  void SendOrderOf(const Ref<IOrderData>& order) {
    const int id = order->Id();
    for (const auto& [item, count] : order->Consumables()) server.Give(sandbox::Items(item, count));
    player.Sync();
    OpenBoard();
    for (int cell = 0; Injected<OrderDataModule>()->LastOrderId != id; ++cell) {
      ASSERT_LT(cell, player.Count("OrderView/OrderRoot/Cells/*")) << "no cell holds order " << id;
      player.Tap("OrderView/OrderRoot/Cells/*[" + std::to_string(cell) + "]");
      player.Wait(0.5);
    }
    Send();
    player.Wait(kTripSeconds + 10);
    player.WaitUntilQuiet();
  }
  int ShownCoins() { return std::stoi(player.Reads("hud_main/CoText")); }
  static int Held(CurrencyType type) { return Game::DataCurrency()->GetCurrencyNum(type); }
  static Ref<IOrderData> Slot(int id) {
    return Injected<OrderDataModule>()->AllOrders().entries().at(id);
  }
  // Deletes the beach market's selected order and closes the market; gives the begging bird. A
  // deleted order waits on the board, which stays in view with the diamonds that refresh it.
  Handle<Skeleton> DeleteOnTheBeach(bool deleted, bool stallDrawnAnew = false) {
    player.EnterIsland();
    server.SetLevel(kBeachLevel);
    player.Restart();
    player.WaitUntilQuiet();
    if (stallDrawnAnew) DrawTheStallAnew();
    player.Tap(island::kBeachStall);
    player.WaitFor("BeachMarketView/DeleteOrderBtn");
    player.Wait(0.5);
    player.Tap("BeachMarketView/DeleteOrderBtn");
    player.WaitUntilQuiet();
    EXPECT_EQ(server.Count<protos::TryDelOrderElves_C>(), 1);
    EXPECT_TRUE(player.Sees("BeachMarketView/Cells/*"));
    EXPECT_EQ(player.Sees("BeachMarketView/StartBtn"), deleted);
    player.Shot(deleted ? "deleted" : "kept");
    player.Tap("BeachMarketView/closeButton");
    return World::Current()
        ->GetBuildingGameObject(BeachMarketDataModule::kBeggingBuilding)
        ->FindDeep<Skeleton>("spine");
  }
  // The beach market opened before the player's level opens its slots: no order is chosen.
  void OpenTheBeachMarketBeforeItsSlotsOpen() {
    player.EnterIsland();
    player.WaitUntilQuiet();
    ASSERT_TRUE(Injected<BeachMarketDataModule>()->AllOrders().entries().empty());
    ExpectError("UpdateOrderState: _orderNow is null");
    OpenView("BeachMarketView");
    player.WaitFor("BeachMarketView/Cells");
  }
  // Closes the market and taps its stall once the player's level has opened its slots.
  void OpenTheBeachMarketAgainWithItsSlots() {
    player.Tap("BeachMarketView/closeButton");
    player.WaitUntilGone("BeachMarketView");
    server.SetLevel(kBeachLevel);
    player.Restart();
    player.WaitUntilQuiet();
    player.Tap(island::kBeachStall);
  }
  // Taken off the map and put back, as a move does: a new object with a new bird.
  static void DrawTheStallAnew() {
    const Vec3i cell(island::kBeachStall, 0);
    const Ref<BuildingData> stall =
        BuildingDataModule()->GetBuilding(World::Current()->GetBuildingRealPos(cell));
    World::Current()->OnRecoveryBuilding(cell, true);
    World::Current()->SetBuildingTile(stall);
  }
};

TEST_F(OrderJourney, AFilledOrderPaysAsItsRewardsLandAndANewOrderTakesItsPlace) {
  OpenBoardWithTheFirstOrderFillable();
  player.Shot("board");
  // The first order asks for two wheat, which are in the warehouse.
  EXPECT_EQ(player.Reads("OrderView/Currency1Value"), "14");
  const int coins = server.Coins();
  const int wheat = server.Stock(kWheat);
  const Ref<IOrderData> filled = Slot(1);
  player.Tap("OrderView/CompletedBtn");
  player.WaitUntilGone("OrderView");
  EXPECT_NE(Injected<OrderDataModule>()->SmallBoatEntityID, 0) << "the boat sails";
  // The bar counts the coins as they land, not when the server answers.
  player.WaitFor("HudDropView", 3);
  EXPECT_EQ(ShownCoins(), coins);
  player.WaitUntilGone("HudDropView", 10);
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Only<protos::TryCompletedOrder_C>()->orderId, filled->Id());
  EXPECT_EQ(server.Coins(), coins + 14);
  // The order took its goods, on the server and in the warehouse that the player sees.
  EXPECT_EQ(server.Stock(kWheat), wheat - 2);
  EXPECT_EQ(Game::DataItem()->getItemNumById(kWheat), wheat - 2);
  EXPECT_EQ(Held(CurrencyType::Co), server.Coins());
  EXPECT_EQ(ShownCoins(), server.Coins());
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
  EXPECT_NE(Slot(1), filled);
  EXPECT_FALSE(Slot(1)->Consumables().empty());

  // A second send waits for the boat to come back.
  server.Give(sandbox::Items(kWheat, 5));
  player.Sync();
  OpenBoard();
  EXPECT_TRUE(player.Sees("OrderView/OrderTakeRoot/Bg/CountDownIconText"));
  Send();
  EXPECT_EQ(server.Count<protos::TryCompletedOrder_C>(), 1);
}

// An order sent from home whose payment lands while Willow Isle, seen before, is drawn again from
// what the client holds of it.
TEST_F(OrderJourney, AnOrderPaidOnTheWayToWillowLeavesThePlayerOnWillow) {
  willow_isle::SailThere(player, server, 17);
  willow_isle::SailHome(player);
  for (const auto& [id, order] : Injected<OrderDataModule>()->AllOrders().entries()) {
    for (const auto& [cid, count] : order->Consumables()) server.Give(sandbox::Items(cid, count));
  }
  player.Sync();
  OpenBoard();
  server.Hold<protos::TryCompletedOrder_C>();
  player.Tap("OrderView/CompletedBtn");
  player.WaitUntilGone("OrderView");
  player.Tap("CommonView/DuplicateShowBtn");
  player.WaitFor("InstanceEntryView");
  player.Wait(2);
  player.Tap(willow_isle::kGo);
  server.Release();
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  player.Shot("willow after the order's payment");

  EXPECT_EQ(server.Count<protos::TryCompletedOrder_C>(), 1);
  EXPECT_EQ(Injected<IInstanceDataModule>()->InstanceId(), willow_isle::kWillow);
  EXPECT_EQ(server.Profile()->instanceId, willow_isle::kWillow);
  EXPECT_EQ(ShownCoins(), server.Coins());
  for (const auto& [sid, record] : BuildingDataModule()->GetAllBuildingDates())
    EXPECT_EQ(record->InstanceID, willow_isle::kWillow) << "building " << sid;
}

// A click where the send button will be, made as the board's button opens the board, comes before
// the player could have seen the board, and sends nothing; once the board is seen, the send sends.
TEST_F(OrderJourney, AClickOnSendBeforeTheBoardIsSeenSendsNothing) {
  player.UseASmallLaptopsWindow();
  player.EnterIsland();
  server.Give(sandbox::Items(kWheat, 2));
  player.Sync();
  player.OpenBy("FeaturesView/OrderBtn", "OrderView/CompletedBtn");
  const Vec2 send = *player.OnScreen("OrderView/CompletedBtn");
  player.Back();
  player.WaitUntilGone("OrderView");
  player.Wait(1);

  player.Click("FeaturesView/OrderBtn");
  player.Wait(0.02);
  player.Click(ScreenPoint{send.x, send.y});
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::TryCompletedOrder_C>(), 0);
  EXPECT_TRUE(player.Sees("OrderView/CompletedBtn"));

  player.Click("OrderView/CompletedBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryCompletedOrder_C>(), 1);
  EXPECT_FALSE(player.Sees("OrderView"));
}

// A click where Delete will be, made a moment after the board's button, comes while the board
// still opens, however quick or slow that moment, and throws no order away.
TEST_F(OrderJourney, AClickOnDeleteWhileTheBoardOpensThrowsNothingAway) {
  player.EnterIsland();
  player.OpenBy("FeaturesView/OrderBtn", "OrderView/DeleteOrderBtn");
  const Vec2 del = *player.OnScreen("OrderView/DeleteOrderBtn");
  player.Back();
  player.WaitUntilGone("OrderView");
  for (const double gap : {0.02, 0.1, 0.15, 0.2}) {
    SCOPED_TRACE(gap);
    player.Wait(1);
    player.Click("FeaturesView/OrderBtn");
    player.Wait(gap);
    player.Click(ScreenPoint{del.x, del.y});
    player.Wait(1);
    EXPECT_EQ(server.Count<protos::TryDelOrder_C>(), 0);
    player.Back();
    player.WaitUntilGone("OrderView");
  }
}

// The counts of an order's goods stand inside their tiles, clear of the border under them, on the
// beach as on the board.
TEST_F(OrderJourney, TheCountsOfAnOrdersGoodsStandInsideTheirTiles) {
  const auto countsOnTheRim = [](const std::string& board) {
    const std::vector<Handle<Node>> tiles =
        screen_search::FindAll(board + "/ConsumablesRoot/*/Root");
    EXPECT_FALSE(tiles.empty()) << board;
    std::vector<std::string> found;
    for (const Handle<Node>& tile : tiles)
      std::ranges::copy(TextsOnTheRim(tile, kTileRim), std::back_inserter(found));
    return found;
  };
  player.EnterIsland();
  server.SetLevel(kBeachLevel);
  player.Restart();
  player.WaitUntilQuiet();
  player.Tap(island::kBeachStall);
  player.WaitFor("BeachMarketView/CompletedBtn");
  player.Wait(0.5);
  EXPECT_THAT(countsOnTheRim("BeachMarketView"), testing::IsEmpty());

  player.Tap("BeachMarketView/closeButton");
  player.WaitUntilGone("BeachMarketView");
  OpenBoard();
  EXPECT_THAT(countsOnTheRim("OrderView"), testing::IsEmpty());
}

// The board's slots open with the era, and a locked one says which era opens it: the player's own
// level does not, however high.
TEST_F(OrderJourney, ALockedSlotNamesTheEraThatOpensIt) {
  const auto locks = [this] {
    std::vector<std::string> read;
    for (int cell = 0; cell < player.Count("OrderView/Cells/*"); ++cell) {
      const std::string lock = "OrderView/Cells/*[" + std::to_string(cell) + "]/LockRoot";
      if (player.Sees(lock)) read.push_back(player.Reads(lock + "/LockLevel"));
    }
    return read;
  };
  server.ListAsDeveloper();
  player.EnterIsland();
  server.Command({"level 2"});
  player.Restart();
  player.WaitUntilQuiet();
  OpenBoard();
  player.Shot("order slots locked until the next era");
  EXPECT_EQ(player.Reads("hud_main/LevelValue"), "2");
  EXPECT_EQ(locks(), (std::vector<std::string>{"Era 2", "Era 2"}));
  EXPECT_EQ(Injected<OrderDataModule>()->AllOrders().entries().size(), 3u);

  player.Back();
  server.Command({"era 2"});
  player.Restart();
  player.WaitUntilQuiet();
  OpenBoard();
  EXPECT_EQ(locks(), (std::vector<std::string>{"Era 3"}));
  EXPECT_EQ(Injected<OrderDataModule>()->AllOrders().entries().size(), 5u);
}

// An order that pays a supply box shows the box under its rewards, not the coins of the order
// picked before it, and its tag names it.
TEST_F(OrderJourney, AGiftOrderShowsItsOwnRewardAndTag) {
  constexpr int kSupplyBox = 1901;
  player.EnterIsland();
  const auto board = MakeRef<protos::Order>();
  for (const int quality : {0, 2}) {
    const auto grid = MakeRef<protos::OrderGrid>();
    grid->orderId = quality == 0 ? 1 : 2;
    grid->titleId = 1;
    grid->quality = quality;
    grid->rewardExp = 5;
    grid->rewardCoin = 18;
    if (quality == 2) {
      grid->rewardItemId = kSupplyBox;
      grid->rewardItemCount = 1;
    }
    const auto needed = MakeRef<protos::Item>();
    needed->cid = kWheat;
    needed->num = 1;
    grid->consumables.push_back(needed);
    board->Grid.push_back(grid);
  }
  Injected<OrderDataModule>()->LocalOrderUpdate(board);
  OpenBoard();
  player.Tap("OrderView/Cells/*[0]");
  player.Wait(0.5);
  ASSERT_EQ(player.Reads("OrderView/Currency1Value"), "18");
  ASSERT_TRUE(player.Sees("OrderView/Currency2Value"));

  player.Tap("OrderView/Cells/*[1]");
  player.Wait(0.5);
  player.Shot("a gift order picked");
  EXPECT_EQ(player.Reads("OrderView/Cells/*[1]/Root/TagRoot/TagCount"), "Gift");
  EXPECT_EQ(player.Reads("OrderView/Currency1Value"), "1");
  EXPECT_FALSE(player.Sees("OrderView/Currency2Value"));
  EXPECT_FALSE(player.Sees("OrderView/Currency2Icon"));

  player.Tap("OrderView/Cells/*[0]");
  player.Wait(0.5);
  EXPECT_EQ(player.Reads("OrderView/Currency1Value"), "18");
  EXPECT_TRUE(player.Sees("OrderView/Currency2Value"));
}

// The supply box that a gift order pays is opened as it is paid: its building materials land in the
// warehouse, where the box itself lay in a stock that no window shows.
TEST_F(OrderJourney, AGiftOrdersSupplyBoxLandsInTheWarehouseAsItsMaterials) {
  constexpr int kSupplyBox = 1901;
  constexpr int kMaterials[] = {1501, 1503, 1504, 1505};
  constexpr int kGift = 2;
  player.EnterIsland();
  server.SetLevelAndEra(5, 5);
  player.Restart();
  player.WaitUntilQuiet();
  const auto& orders = Injected<OrderDataModule>()->AllOrders().entries();
  const auto gift = [&]() -> Ref<IOrderData> {
    for (const auto& [id, order] : orders) {
      if (order->Quality() == kGift) return order;
    }
    return nullptr;
  };
  // The board's last slot, the likeliest to deal a gift, is filled until one comes.
  for (int filled = 0; !gift(); ++filled) {
    ASSERT_LT(filled, 40) << "no gift order came";
    Ref<IOrderData> last;
    for (const auto& [id, order] : orders) last = order;
    SendOrderOf(last);
  }
  std::map<int, int> held;
  for (const int material : kMaterials) held[material] = server.Stock(material);
  SendOrderOf(gift());
  EXPECT_EQ(server.Stock(kSupplyBox), 0);
  for (const int material : kMaterials) EXPECT_GT(server.Stock(material), held[material]);
  for (const int material : kMaterials)
    EXPECT_EQ(Game::DataItem()->getItemNumById(material), server.Stock(material));
}

// The selected cell, larger and tilted, stands in front of the cell after it where its corner
// reaches over, and steps back behind it once another has been selected.
TEST_F(OrderJourney, TheSelectedCellStandsInFrontOfTheCellAfterIt) {
  const auto cell = [](int index) { return "OrderView/Cells/*[" + std::to_string(index) + "]"; };
  // The points at the near edge of the cell after `selected` where `selected` is in front.
  const auto pointsInFront = [&](int selected) {
    const Handle<Node> front = player.Find(cell(selected));
    const Rect next = ScreenRect(player.Find(cell(selected + 1)));
    int count = 0;
    for (float y = next.min().y; y <= next.max().y; y += 2) {
      for (float x = next.min().x + 1; x < next.min().x + 16; ++x) {
        const std::vector<Hit> hits = PointerDispatcher::Current().HitTest({x, y});
        if (!hits.empty() && hits.front().object->IsWithin(front)) ++count;
      }
    }
    return count;
  };
  player.EnterIsland();
  OpenBoard();
  player.Shot("the first order selected");
  EXPECT_GT(pointsInFront(0), 0);
  player.Tap(cell(1));
  player.Wait(0.5);
  EXPECT_GT(pointsInFront(1), 0);
  player.Tap(cell(0));
  player.Wait(0.5);
  EXPECT_GT(pointsInFront(0), 0) << "the cell left behind still stands in front";
}

// The beach market's locked slots are its own, each named by the era that opens it: its third
// slot waits for the fourth era, and with that slot open none is left to wait for.
TEST_F(OrderJourney, TheBeachMarketsLockedSlotsAreThoseThatItsNextEraOpens) {
  const struct {
    int era;
    std::vector<std::string> cells;
  } eras[] = {{kBeachLevel, {"open", "open", "Era 4"}},
              {kBeachLevel + 1, {"open", "open", "open"}}};
  for (const auto& [era, expected] : eras) {
    SCOPED_TRACE(era);
    server.SetLevel(era);
    player.Restart();
    player.EnterIsland();
    player.Tap(island::kBeachStall);
    player.WaitFor("BeachMarketView/Cells");
    std::vector<std::string> cells;
    for (int cell = 0; cell < player.Count("BeachMarketView/Cells/*"); ++cell) {
      const std::string lock = "BeachMarketView/Cells/*[" + std::to_string(cell) + "]/LockRoot";
      cells.push_back(player.Sees(lock) ? player.Reads(lock + "/LockLevel") : "open");
    }
    player.Shot("the beach market at era " + std::to_string(era));
    EXPECT_EQ(cells, expected);
    player.Tap("BeachMarketView/closeButton");
    player.WaitUntilGone("BeachMarketView");
  }
}

TEST_F(OrderJourney, TheBoatIsOutUntilItsDeliveryEndsAndOnlyThenTakesTheNextOrder) {
  player.EnterIsland();
  server.Give(sandbox::Items(kWheat, 5));
  player.Sync();
  OpenBoard();
  constexpr char kBoatOut[] = "OrderView/OrderTakeRoot/Bg/CountDownIconText";
  EXPECT_FALSE(player.Sees(kBoatOut)) << "the boat is home";
  Send();
  player.Wait(2);
  OpenBoard();
  player.Shot("boat_out");
  // The boat's trip is the board's, shown under whichever order is chosen until the boat is back.
  EXPECT_TRUE(player.Sees(kBoatOut));
  Send();
  EXPECT_EQ(server.Count<protos::TryCompletedOrder_C>(), 1);

  player.Wait(15);
  EXPECT_FALSE(player.Sees(kBoatOut)) << "the boat is back";
  Send();
  EXPECT_EQ(server.Count<protos::TryCompletedOrder_C>(), 2);
  EXPECT_FALSE(player.Sees("OrderView"));
}

// The ship and the tips it speaks stand inside the board's window, on no button of it: outside the
// window they were drawn over the HUD and the shade around the board.
TEST_F(OrderJourney, TheShipAndItsTalkStandInsideTheBoardClearOfItsButtons) {
  player.EnterIsland();
  OpenBoard();
  player.WaitFor("OrderView/Talk", 15);
  player.Shot("talk");
  const Handle<Node> panel = player.Find("OrderView/MainPanel");
  const Rect board = ScreenRect(panel);
  std::vector<Handle<Node>> buttons;
  for (const Handle<Button>& button : panel->GetAllInChildren<Button>(Include::Inactive)) {
    // The window's backdrop takes the taps that miss everything on it.
    const bool backdrop = button->GetNode()->Parent() == panel;
    if (!backdrop) buttons.push_back(button->GetNode());
  }
  ASSERT_FALSE(buttons.empty());
  for (const char* part : {"OrderView/ShipDock/Icon", "OrderView/Talk", "OrderView/Talk/Tail"}) {
    SCOPED_TRACE(part);
    const Rect drawn = ScreenRect(player.Find(part));
    EXPECT_EQ(drawn.Intersection(board), drawn);
    for (const Handle<Node>& button : buttons) {
      EXPECT_FALSE(drawn.Overlaps(ScreenRect(button))) << button->Path();
    }
  }
  EXPECT_FALSE(ScreenRect(player.Find("OrderView/ShipDock/Icon"))
                   .Overlaps(ScreenRect(player.Find("OrderView/Talk"))));
}

// Each tip the ship speaks is written at the bubble's own size, as legible as the board's other
// words, and its bubble still stands clear of the title and the orders: a bubble of one short line
// shrank the longer tips to half that size.
TEST_F(OrderJourney, EachOfTheShipsTipsIsWrittenFullSizeClearOfTheTitleAndTheOrders) {
  player.EnterIsland();
  OpenBoard();
  player.WaitFor("OrderView/Talk", 15);
  const Handle<Text> talk = player.Find("OrderView/Talk/Text")->Get<Text>();
  const Handle<Node> bubble = player.Find("OrderView/Talk");
  std::vector<Handle<Node>> clear{player.Find("OrderView/MainPanel/Title")};
  for (const Handle<Node>& cell : player.Find("OrderView/OrderRoot/Cells")->Children())
    clear.push_back(cell);
  for (const auto& tip : Order_Tips::All()) {
    const std::string said = Game::Localize(tip->Content);
    SCOPED_TRACE(said);
    bubble->SetActive(true);
    talk->SetText(said);
    player.Wait(0.1);
    EXPECT_EQ(talk->Layout().fontSize, talk->FontSize());
    EXPECT_TRUE(talk->Layout().fits) << "every word is shown";
    const Rect drawn = ScreenRect(bubble);
    for (const Handle<Node>& part : clear)
      EXPECT_FALSE(drawn.Overlaps(ScreenRect(part))) << part->Path();
  }
  player.Shot("the last tip");
}

TEST_F(OrderJourney, ADeletedOrderCountsDownAndIsRefilledWhenItsWaitIsOver) {
  player.EnterIsland();
  OpenBoard();
  player.OpenBy("OrderView/DeleteOrderBtn", "OrderView/OrderDelRoot/Time");
  player.Shot("waiting");
  EXPECT_EQ(server.Count<protos::TryDelOrder_C>(), 1);
  EXPECT_TRUE(Slot(1)->IsWaitRefreshing());
  const std::string shown = player.Reads("OrderView/OrderDelRoot/Time");
  player.Wait(1);
  EXPECT_NE(player.Reads("OrderView/OrderDelRoot/Time"), shown);

  player.Wait(62);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryRestoreOrder_C>(), 1);
  EXPECT_FALSE(Slot(1)->IsWaitRefreshing());
  EXPECT_TRUE(player.Sees("OrderView/OrderTakeRoot"));
}

// A delete takes the order off the board as it goes: until the server answers, the order can be
// neither sent nor deleted once more.
// With the order card held, a waiting order offers its refresh button, except while quick delivery
// runs: then the hint says how the card refreshes it, and no button shows.
TEST_F(OrderJourney, AWaitingOrdersRefreshButtonIsHiddenWhileQuickDeliveryRuns) {
  KnowQuickDelivery(player);
  player.EnterIsland();
  OpenView("ShipVipView");
  player.WaitFor("ShipVipView/BuyBtn");
  player.Tap("ShipVipView/BuyBtn");
  player.WaitFor("PopupTipTwoBtn/ConfirmBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilQuiet();
  player.Back();
  player.WaitUntilGone("ShipVipView");
  ASSERT_TRUE(Injected<OrderDataModule>()->HasOrderVip());

  OpenBoard();
  player.OpenBy("OrderView/DeleteOrderBtn", "OrderView/OrderDelRoot/Time");
  EXPECT_TRUE(player.Sees("OrderView/OrderDelRoot/RestoreBtn"));
  EXPECT_TRUE(player.Sees("OrderView/OrderDelRoot/Image/no_vip_desc"));
  player.Tap("OrderView/closeButton");
  player.WaitUntilGone("OrderView");

  GrantQuickDelivery(server, player);
  player.WaitFor("ExpendDiscountView/close");
  player.Tap("ExpendDiscountView/close");
  player.WaitUntilGone("ExpendDiscountView");
  ASSERT_TRUE(Injected<OrderDataModule>()->IsQuicklyDeliver());
  player.Tap(island::kPier);
  player.WaitFor("OrderView/Cells/*[0]");
  player.Tap("OrderView/Cells/*[0]");
  player.WaitFor("OrderView/OrderDelRoot/Time");
  player.Shot("waiting with quick delivery");
  EXPECT_FALSE(player.Sees("OrderView/OrderDelRoot/RestoreBtn"));
  EXPECT_TRUE(player.Sees("OrderView/OrderDelRoot/Image/vip_desc"));
}

TEST_F(OrderJourney, AnOrderOnItsWayToBeDeletedCanNeitherBeSentNorDeletedAgain) {
  OpenBoardWithTheFirstOrderFillable();
  server.Hold<protos::TryDelOrder_C>();
  player.Tap("OrderView/DeleteOrderBtn");
  player.Wait(0.5);
  player.Shot("deleting");
  player.Tap("OrderView/DeleteOrderBtn");
  player.Tap("OrderView/CompletedBtn");
  player.Wait(0.5);
  server.Release();
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Count<protos::TryDelOrder_C>(), 1);
  EXPECT_EQ(server.Count<protos::TryCompletedOrder_C>(), 0);
  EXPECT_TRUE(Slot(1)->IsWaitRefreshing());
  EXPECT_TRUE(player.Sees("OrderView/OrderDelRoot/Time"));
}

// The server deals a filled order's slot a new order under the same id, which a delete sent before
// the answer would take away unseen.
TEST_F(OrderJourney, AnOrderOnItsWayToBeFilledCannotBeDeleted) {
  OpenBoardWithTheFirstOrderFillable();
  server.Hold<protos::TryCompletedOrder_C>();
  player.Tap("OrderView/CompletedBtn");
  player.WaitUntilGone("OrderView");
  OpenBoard();
  ASSERT_EQ(Injected<OrderDataModule>()->LastOrderId, 1);
  player.Tap("OrderView/DeleteOrderBtn");
  server.Release();
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Count<protos::TryCompletedOrder_C>(), 1);
  EXPECT_EQ(server.Count<protos::TryDelOrder_C>(), 0);
  EXPECT_FALSE(Slot(1)->IsWaitRefreshing());
}

// The day on which the player chose, in any purchase question, not to be asked again, the
// missing goods of an order are bought at once and the order goes.
TEST_F(OrderJourney, OnADayWithoutPurchaseQuestionsTheMissingGoodsAreBoughtAtOnce) {
  player.EnterIsland();
  server.Set(sandbox::Items(kChickenFeed, 0));
  server.Set(sandbox::Items(kWheat, 2));
  player.Sync();
  Game::Storage()->UserSave(CConst::ShopLimitTimeTag, DateTime::Now());
  const int diamonds = server.Diamonds();
  OpenBoard();
  player.Tap("OrderView/OrderRoot/Cells/*[1]");
  player.Wait(0.5);
  player.Tap("OrderView/CompletedBtn");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("BuyCommonItemView"));
  EXPECT_EQ(server.Diamonds(), diamonds - 1);
  EXPECT_EQ(server.Only<protos::TryCompletedOrder_C>()->orderId, 2);
}

// The second order asks for three wheat, of which two are held; buying the third makes the first
// order, of two wheat, the board's choice again, but the order tapped is the one that goes.
TEST_F(OrderJourney, MissingGoodsAreBoughtWithDiamondsAndThenTheOrderTappedGoes) {
  SendTheSecondOrderShortOfAWheat();
  const int diamonds = server.Diamonds();
  player.Tap("BuyCommonItemView/Buy");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds - 1);
  EXPECT_EQ(server.Only<protos::TryCompletedOrder_C>()->orderId, 2);
  EXPECT_EQ(server.Stock(kWheat), 0);
  EXPECT_FALSE(player.Sees("OrderView"));
}

// The back key over the offer of the missing goods buys nothing, and leaves the board ready to
// send: another order goes at the next tap, where the board said that the boat was being loaded.
TEST_F(OrderJourney, TheOfferOfMissingGoodsPutAwayByTheBackKeyLeavesTheBoardReadyToSend) {
  SendTheSecondOrderShortOfAWheat();
  const int diamonds = server.Diamonds();
  player.Back();
  player.WaitUntilGone("BuyCommonItemView");
  EXPECT_TRUE(player.Sees("OrderView"));
  player.Tap("OrderView/OrderRoot/Cells/*[0]");
  player.Wait(0.5);
  player.Shot("the board after the offer");
  Send();
  EXPECT_EQ(server.Diamonds(), diamonds);
  EXPECT_EQ(server.Only<protos::TryCompletedOrder_C>()->orderId, 1);
  EXPECT_FALSE(player.SeesText("The boat is being loaded…"));
}

TEST_F(OrderJourney, ARefusedSendFliesNothingAndTheButtonWorksAgain) {
  player.EnterIsland();
  OpenBoard();
  server.Refuse<protos::TryCompletedOrder_C>();
  const int coins = server.Coins();
  Send();
  EXPECT_EQ(Held(CurrencyType::Co), coins);
  EXPECT_FALSE(player.Sees("HudDropView"));
  OpenBoard();
  Send();
  EXPECT_EQ(server.Count<protos::TryCompletedOrder_C>(), 2);
  EXPECT_EQ(server.Coins(), coins + 14);
}

TEST_F(OrderJourney, TheBoatSailsForAFilledOrderAndAfterARestartCatchesUpOnTripsStillToShow) {
  player.EnterIsland();
  player.Shot("pier");
  OpenBoard();
  Send();
  player.Wait(2);
  player.Shot("boat_sailing");
  const Ref<OrderDataModule> orders = Injected<OrderDataModule>();
  EXPECT_EQ(orders->GetBoatLocalData().Item2, 0);
  EXPECT_TRUE(orders->SmallBoatEntityID != 0);

  // Three trips are still to be shown when the player leaves, for as long as one trip takes.
  orders->SetMonthCardEffLocalDataNum(3);
  player.Restart(kTripSeconds);
  player.WaitUntilQuiet(5);
  EXPECT_EQ(Injected<OrderDataModule>()->GetBoatLocalData().Item2, 1) << "one ended, one sails";
  player.Wait(2 * kTripSeconds + 1);
  EXPECT_EQ(Injected<OrderDataModule>()->GetBoatLocalData().Item2, 0);
}

// Each timeline moves the boat from its berth, so after a trip it is back there and in sight.
TEST_F(OrderJourney, TheBoatComesBackToItsBerthAfterATrip) {
  player.EnterIsland();
  const int boat = Injected<OrderDataModule>()->SmallBoatEntityID;
  const Handle<Node> root = Injected<IEntityService>()->GetEntity(boat)->GetNode()->Find("Root");
  const Handle<SpriteRenderer> hull = root->Find<SpriteRenderer>("Hull");
  OpenBoard();
  Send();
  player.Wait(kTripSeconds / 2);
  EXPECT_GT(root->LocalPosition().x, 1) << "out at sea";
  player.Wait(kTripSeconds / 2 + 1);
  player.Shot("boat_back");
  EXPECT_EQ(hull->color.a, 1);
  EXPECT_NEAR(root->LocalPosition().x, 0, 1e-3);
  EXPECT_NEAR(root->LocalPosition().y, 0, 0.05) << "only its bobbing";
}

// The boat is only the pier's picture of a delivery: a tap on it opens neither the board nor
// anything else.
TEST_F(OrderJourney, ATapOnTheBoatOpensNothing) {
  player.EnterIsland();
  player.Drag(ScreenPoint{960, 400}, {ScreenPoint{760, 600}});
  player.Wait(0.5);
  const int boat = Injected<OrderDataModule>()->SmallBoatEntityID;
  const Handle<Node> hull =
      Injected<IEntityService>()->GetEntity(boat)->GetNode()->Find("Root")->Find("Hull");
  const std::vector<std::string> before = screen_search::OpenViews();
  player.Tap(hull);
  player.Wait(1);
  player.Shot("the boat tapped");
  EXPECT_EQ(screen_search::OpenViews(), before);
}

TEST_F(OrderJourney, AHungryHouseIsFedFromTheWarehouseAndIsFullUntilItsCountdownEnds) {
  ShowAHungryHouseWithItsFoodInStock();
  player.Shot("hungry_house");
  const Injected<IFeedOrderImp> feed;
  const std::string house = server.Look(
      [](sandbox::Player& farmer) { return sandbox::BuildingsOfKind(farmer, kCabin).at(0)->sid; });
  ASSERT_EQ(feed->GetFeedOrderState(house), PeoplehouseBuildFState::Hungerstate);
  const int energy = server.Energy();
  player.Tap("TipBgImage");
  player.WaitUntilQuiet();
  // The house eats for a while before it shows that it is full.
  EXPECT_EQ(feed->GetFeedOrderState(house), PeoplehouseBuildFState::Eatstate);
  player.Wait(2.5);
  EXPECT_EQ(server.Count<protos::TryFinishFeedOrder_C>(), 1);
  EXPECT_EQ(feed->GetFeedOrderState(house), PeoplehouseBuildFState::Fullstate);
  EXPECT_EQ(server.Energy(), energy + 5);
  EXPECT_NE(feed->GetFeedOrderTimerID(house), 0);
  player.Wait(3);
  const std::string shownEnergy = player.Reads("hud_main/EnText");
  EXPECT_EQ(shownEnergy.substr(0, shownEnergy.find('/')), std::to_string(server.Energy()));

  player.Wait(121);
  EXPECT_EQ(feed->GetFeedOrderState(house), PeoplehouseBuildFState::Hungerstate);
}

// The meal is paid at once but its reward flies when the house has eaten: the top bar shows the
// energy and coins as they land, not before, however the energy stands to its cap.
TEST_F(OrderJourney, AMealsEnergyAndCoinsClimbOnTheBarAsTheyLand) {
  ShowAHungryHouseWithItsFoodInStock();
  const std::string energy = player.Reads("hud_main/EnText");
  const std::string coins = player.Reads("hud_main/CoText");
  player.Tap("TipBgImage");
  player.WaitUntil("the meal's reward flies", [] { return !FlyingDrops().empty(); });
  player.Shot("the meal's reward flies");
  EXPECT_EQ(player.Reads("hud_main/EnText"), energy);
  EXPECT_EQ(player.Reads("hud_main/CoText"), coins);
  player.WaitUntil("the reward has landed", [] { return FlyingDrops().empty(); });
  player.Wait(1);  // The counters count up to what landed.
  const std::string shownEnergy = player.Reads("hud_main/EnText");
  EXPECT_EQ(shownEnergy.substr(0, shownEnergy.find('/')), std::to_string(server.Energy()));
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  EXPECT_NE(player.Reads("hud_main/CoText"), coins);
}

// The island is drawn well after the login's orders came, as it is behind the opening film: the
// hungry cabin shows its bubble all the same.
TEST_F(OrderJourney, AHouseDrawnAfterItsOrderCameShowsItsHunger) {
  constexpr double kSlowIsland = 3;
  server.Delay([](const JourneyServer::Send& send) {
    return send.id == protos::LoginReqData_C::kId ? kSlowIsland : 0.0;
  });
  player.EnterIsland();
  player.WaitFor("[FeedOrder]/TipBgImage", 3);
  player.Shot("a house drawn late, hungry");
  const std::string house = server.Look(
      [](sandbox::Player& farmer) { return sandbox::BuildingsOfKind(farmer, kCabin).at(0)->sid; });
  EXPECT_EQ(Injected<IFeedOrderImp>()->GetFeedOrderState(house),
            PeoplehouseBuildFState::Hungerstate);
  EXPECT_EQ(player.Count("[FeedOrder]"), 1);
}

TEST_F(OrderJourney, TheElvesOrdersEarnTheBeachMarketsPointsAndTheBoardIsDealtAgainInTime) {
  player.EnterIsland();
  server.SetLevel(kBeachLevel);
  player.Restart();
  player.WaitUntilQuiet();
  const Ref<BeachMarketDataModule> beach = Injected<BeachMarketDataModule>();
  ASSERT_EQ(beach->AllOrders().entries().size(), 2);
  EXPECT_EQ(beach->MaxPoint(), 30);
  const auto first = beach->AllOrders().entries().at(1);
  const int points = first->RewardCurrencies().at(1).second;
  for (const auto& [item, count] : first->Consumables()) server.Give(sandbox::Items(item, count));
  player.Sync();

  beach->TryCompletedOrderElves(1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryCompletedOrderElves_C>(), 1);
  EXPECT_EQ(beach->CurPoint(), points);
  EXPECT_TRUE(beach->IsLock());

  // The board is dealt again after two hours; a second ask then changes nothing.
  const Ref<IBeachMarketData> before = beach->AllOrders().entries().at(2);
  player.Wait(2 * 60 * 60 + 1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryRefreshOrderElves_C>(), 1);
  EXPECT_NE(beach->AllOrders().entries().at(2), before);
  EXPECT_GT(beach->GetRefreshTimeSecond(), 60 * 60);
}

TEST_F(OrderJourney, TheBeachMarketStaysOpenAsAnOrderIsSentAndItsPointsBarFills) {
  player.EnterIsland();
  server.SetLevel(kBeachLevel);
  player.Restart();
  player.WaitUntilQuiet();
  const Ref<BeachMarketDataModule> beach = Injected<BeachMarketDataModule>();
  for (const auto& [id, order] : beach->AllOrders().entries()) {
    for (const auto& [item, count] : order->Consumables()) server.Give(sandbox::Items(item, count));
  }
  player.Sync();
  player.Tap(island::kBeachStall);
  player.WaitFor("BeachMarketView/CompletedBtn");
  player.Wait(0.5);
  player.Shot("beach_market");
  EXPECT_EQ(player.Reads("BeachMarketView/SliderText"), "0/30");

  player.Tap("BeachMarketView/CompletedBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryCompletedOrderElves_C>(), 1);
  EXPECT_TRUE(player.Sees("BeachMarketView"));
  EXPECT_EQ(player.Reads("BeachMarketView/SliderText"), Format("{0}/30", beach->CurPoint()));
  player.Shot("beach_market_sent");
  // The next order comes at once, and the boat that took the goods is out: the panel says so and
  // counts the delivery down, where it offered the new order's Send with no word of the wait.
  EXPECT_TRUE(player.Sees("BeachMarketView/CountDownIconText"));
  EXPECT_EQ(player.Reads("BeachMarketView/CountDownIconText"), "The boat is delivering the goods");
  EXPECT_TRUE(player.Sees("BeachMarketView/Pro/Image (1)"));
  player.WaitUntilGone("BeachMarketView/CountDownIconText");
  EXPECT_FALSE(beach->IsLock());
  EXPECT_FALSE(player.Sees("BeachMarketView/Pro/Image (1)"));
}

// The order sent by a double click on Send is answered between its two clicks, and the next order
// comes in its place at once: the second click, meant for the order that went, sends nothing and
// asks nothing for the newcomer, however slow a double click may be.
TEST_F(OrderJourney, ADoubleClickOnTheBeachMarketsSendSendsOneOrderAndAsksNothingOfTheNext) {
  player.EnterIsland();
  server.SetLevel(kBeachLevel);
  player.Restart();
  player.WaitUntilQuiet();
  const Ref<BeachMarketDataModule> beach = Injected<BeachMarketDataModule>();
  server.DelayRepliesTo<protos::TryCompletedOrderElves_C>(0.04);
  player.Tap(island::kBeachStall);
  player.WaitFor("BeachMarketView/CompletedBtn");
  for (const double gap : {0.1, 0.4}) {
    SCOPED_TRACE(gap);
    player.WaitUntilGone("BeachMarketView/CountDownIconText");
    player.Wait(1);
    const int sent = server.Count<protos::TryCompletedOrderElves_C>();
    // The board chooses the order whose goods are held.
    const int slot = 1;
    const auto order = beach->AllOrders().entries().at(slot);
    for (const auto& [item, count] : order->Consumables()) server.Set(sandbox::Items(item, count));
    player.Sync();
    player.DoubleClick("BeachMarketView/CompletedBtn", gap);
    player.Wait(1);
    player.WaitUntilQuiet();
    EXPECT_EQ(server.Count<protos::TryCompletedOrderElves_C>(), sent + 1);
    EXPECT_NE(beach->AllOrders().entries().at(slot), order);
    EXPECT_FALSE(player.Sees("BuyCommonItemView"));
    EXPECT_TRUE(player.Sees("BeachMarketView"));
  }
}

// The order panel shows the state of the chosen order alone: the order to fill, with no ad on the
// beach, or the wait for the next one; with no slot open yet nothing is chosen and neither shows.
TEST_F(OrderJourney, TheBeachMarketsOrderPanelShowsOnlyTheChosenOrdersState) {
  const auto sees = [this](const char* part) {
    return player.Sees(std::string("BeachMarketView/") + part);
  };
  OpenTheBeachMarketBeforeItsSlotsOpen();
  player.Wait(0.5);
  player.Shot("beach_market_before_its_slots_open");
  EXPECT_FALSE(sees("OrderTakeRoot"));
  EXPECT_FALSE(sees("OrderDelRoot"));
  EXPECT_FALSE(sees("Talk")) << "the elves' boat says nothing on the beach";

  OpenTheBeachMarketAgainWithItsSlots();
  player.WaitFor("BeachMarketView/DeleteOrderBtn");
  EXPECT_TRUE(sees("OrderTakeRoot"));
  EXPECT_FALSE(sees("AdRoot"));
  EXPECT_FALSE(sees("OrderDelRoot"));
  player.Wait(0.5);
  player.Tap("BeachMarketView/DeleteOrderBtn");
  player.WaitUntilQuiet();
  EXPECT_FALSE(sees("OrderTakeRoot"));
  EXPECT_TRUE(sees("StartBtn"));
  EXPECT_NE(player.Reads("BeachMarketView/StartBtn/Count"), "0") << "the refresh's price";
  EXPECT_EQ(player.Reads("BeachMarketView/SliderText"), "0/30") << "the points after a delete";
  player.Tap("BeachMarketView/StartBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(sees("OrderTakeRoot"));
  EXPECT_EQ(player.Reads("BeachMarketView/SliderText"), "0/30") << "the points after a refresh";
}

// The supply box that finishing the beach market's first stage pays is opened as it is given: the
// reward window lists its building materials and they land in the warehouse, where an unnamed box
// showed and nothing anywhere changed.
TEST_F(OrderJourney, TheBeachMarketsFirstStageGivesTheSupplyBoxsMaterials) {
  constexpr int kSupplyBox = 1901;
  constexpr int kMaterials[] = {1501, 1503, 1504, 1505};
  player.EnterIsland();
  server.SetLevel(kBeachLevel);
  player.Restart();
  player.WaitUntilQuiet();
  const Ref<BeachMarketDataModule> beach = Injected<BeachMarketDataModule>();
  std::map<int, int> held;
  for (const int material : kMaterials) held[material] = server.Stock(material);
  player.Tap(island::kBeachStall);
  player.WaitFor("BeachMarketView/CompletedBtn");
  while (beach->CurLevel() < 2) {
    for (const auto& [id, order] : beach->AllOrders().entries()) {
      for (const auto& [item, count] : order->Consumables())
        server.Give(sandbox::Items(item, count));
    }
    player.Sync();
    player.WaitUntilGone("BeachMarketView/CountDownIconText");
    player.Tap("BeachMarketView/CompletedBtn");
    player.WaitUntilQuiet();
    ASSERT_LT(server.Count<protos::TryCompletedOrderElves_C>(), 8) << "the stage never ends";
  }
  player.WaitFor("RewardView");
  player.WaitUntilQuiet();
  player.Shot("beach market stage reward");
  EXPECT_EQ(player.Count("RewardView/awardContent_1/*"), 4) << "a row for each material";
  EXPECT_EQ(server.Stock(kSupplyBox), 0);
  for (const int material : kMaterials) EXPECT_GT(server.Stock(material), held[material]);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
}

// While diamonds cost a fifth less, the beach market's refresh takes the discounted price that its
// button shows.
TEST_F(OrderJourney, WhileDiamondsCostLessTheBeachMarketsRefreshTakesThePriceThatItShows) {
  constexpr int kDiscountAsset = 7;
  constexpr int kFifthOffDiamonds = 2001;
  server.SetLevel(kBeachLevel);
  server.Set(sandbox::Diamonds(100));
  server.Give(sandbox::Asset{kDiscountAsset, kFifthOffDiamonds, 60});
  player.EnterIsland();
  player.Tap("ExpendDiscountView/close");
  player.WaitUntilGone("ExpendDiscountView");
  player.WaitUntilQuiet();
  player.Tap(island::kBeachStall);
  player.WaitFor("BeachMarketView/DeleteOrderBtn");
  player.Wait(0.5);
  player.Tap("BeachMarketView/DeleteOrderBtn");
  player.WaitUntilQuiet();
  player.Shot("the refresh at a discount");
  const int shown = std::stoi(player.Reads("BeachMarketView/StartBtn/Count"));

  player.Tap("BeachMarketView/StartBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("BeachMarketView/OrderTakeRoot"));
  EXPECT_EQ(server.Diamonds(), 100 - shown);
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(100 - shown));
}

// The first send's hand waits for a Send to point at: none while the beach market has no slot
// open, and at the first opening with an order it points at that order's Send.
TEST_F(OrderJourney, TheFirstSendsHandWaitsForAnOrderToSend) {
  constexpr char kHand[] = "WorkNodeView_ArrowGuide2/Root/Hand";
  OpenTheBeachMarketBeforeItsSlotsOpen();
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kHand)) << "there is no Send to point at";

  OpenTheBeachMarketAgainWithItsSlots();
  player.WaitFor(kHand, 3);
  player.Shot("the first send's hand");
  const Rect hand = ScreenRect(player.Find(kHand));
  const Rect send = ScreenRect(player.Find("BeachMarketView/CompletedBtn"));
  EXPECT_LT(glm::distance(hand.center(), send.center()), hand.width + send.width)
      << hand.x << "," << hand.y << " " << send.x << "," << send.y;
}

// A closed board's copy may be freed while its send waits for the server, as when a day moved on
// makes every closed view old: the reply still pays, and the board opens again as before.
TEST_F(OrderJourney, ABoardFreedWhileItsSendWaitsStillTakesTheReply) {
  player.EnterIsland();
  server.SetLevel(kBeachLevel);
  player.Restart();
  player.WaitUntilQuiet();
  const auto sendThenFree = [this](const char* view, const std::function<void()>& close) {
    SCOPED_TRACE(view);
    server.Hold<protos::TryCompletedOrder_C>();
    server.Hold<protos::TryCompletedOrderElves_C>();
    const Handle<Node> button = player.Find(Format("{0}/CompletedBtn", view));
    player.Tap(Format("{0}/CompletedBtn", view));
    close();
    player.WaitUntilGone(view);
    Game::UI()->ReleaseClosedViews();
    player.Wait(0.1);
    ASSERT_FALSE(button) << "the board's copy is freed";
    server.Release();
    player.WaitUntilQuiet();
  };
  const int coins = server.Coins();
  OpenBoard();
  sendThenFree("OrderView", [] {});
  EXPECT_EQ(server.Count<protos::TryCompletedOrder_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 14);
  EXPECT_EQ(Held(CurrencyType::Co), server.Coins());
  OpenBoard();
  player.Tap("OrderView/closeButton");

  const Ref<BeachMarketDataModule> beach = Injected<BeachMarketDataModule>();
  const Ref<IBeachMarketData> first = beach->AllOrders().entries().at(1);
  for (const auto& [item, count] : first->Consumables()) server.Give(sandbox::Items(item, count));
  player.Sync();
  player.Tap(island::kBeachStall);
  player.WaitFor("BeachMarketView/CompletedBtn");
  player.Wait(0.5);
  sendThenFree("BeachMarketView", [this] { player.Tap("BeachMarketView/closeButton"); });
  EXPECT_EQ(server.Count<protos::TryCompletedOrderElves_C>(), 1);
  EXPECT_EQ(beach->CurPoint(), first->RewardCurrencies().at(1).second);
}

// Once skins are open, the tap on the stall still brings the camera to the pier, and the market
// opens alone over it, with no skin chooser beneath.
TEST_F(OrderJourney, TheBeachMarketOpensAloneOnceSkinsAreOpen) {
  player.EnterIsland();
  server.SetLevel(kSkinsLevel);
  player.Restart();
  player.WaitUntilQuiet();
  player.Tap(island::kBeachStall);
  player.WaitFor("BeachMarketView/CompletedBtn");
  player.Wait(2);
  player.Shot("beach market with skins open");
  EXPECT_TRUE(player.Sees("BeachMarketView"));
  EXPECT_FALSE(player.Sees("SkinListView"));
}

TEST_F(OrderJourney, TheBeachMarketsBirdLooksSadOnceAnOrderIsDeleted) {
  const Handle<Skeleton> bird = DeleteOnTheBeach(true);
  player.WaitUntil("the bird looks sad", [&] { return bird->AnimationName() == "sad"; }, 10);
}

TEST_F(OrderJourney, TheBirdOfAStallDrawnAnewLooksSadOnceAnOrderIsDeleted) {
  const Handle<Skeleton> bird = DeleteOnTheBeach(true, true);
  player.WaitUntil("the bird looks sad", [&] { return bird->AnimationName() == "sad"; }, 10);
}

// A delete that fails throws nothing away.
TEST_F(OrderJourney, TheBeachMarketsBirdDoesNotLookSadWhenADeleteFails) {
  server.Refuse<protos::TryDelOrderElves_C>();
  const Handle<Skeleton> bird = DeleteOnTheBeach(false);
  bool sad = false;
  for (int sample = 0; sample < 100; ++sample) {
    player.Wait(0.1);
    sad = sad || bird->AnimationName() == "sad";
  }
  EXPECT_FALSE(sad);
}

}  // namespace
}  // namespace thornvale
