#include <gmock/gmock.h>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "core/client_state.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/base/clock.h"
#include "engine/base/date_time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "farm/warehouse/warehouse_space.h"
#include "launch/loader_bar_ui.h"
#include "navigation/skip.h"
#include "player/item_data_module.h"
#include "protos/factory.h"
#include "protos/farm.h"
#include "protos/item.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/plots.h"
#include "tests/support/willow_ruin.h"
#include "ui/common/tip.h"
#include "ui/common/tips/toast_tip.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kWarehouse = 801101;
constexpr int kWheat = 1001;
constexpr int kEgg = 1101;
constexpr int kPlank = 1503;
constexpr int kNail = 1504;
constexpr int kRope = 1505;
constexpr int kWheatPrice = 2;

class WarehouseJourney : public Journey {
 protected:
  void SetUp() override {
    server.Arrange([](sandbox::Player& farmer) {
      if (sandbox::BuildingsOfKind(farmer, kWarehouse).empty())
        sandbox::AddBuilding(farmer, kWarehouse, 40, 130);
    });
    player.EnterIsland();
  }

  // The go button of one of the ways to more room that the full warehouse's view lists.
  void TapTheGoOfAWayToMoreRoom(const std::string& way) {
    OpenView("WareHouseExceedView");
    player.WaitFor("WareHouseExceedView/Content");
    player.Wait(1);
    player.Tap("WareHouseExceedView/Content/*[0]/=" + way + "/../GoBtn");
    player.Wait(0.5);
  }

  static Ref<BuildingModel> Model() {
    const auto warehouse = BuildingDataModule()->GetBuildingByCid(kWarehouse);
    return MakeRef<BuildingModel>(warehouse->sid, warehouse->Cell(), false);
  }
};

TEST_F(WarehouseJourney, TheRoomLineCountsTheGoodsAndSellingPaysTheirPrice) {
  server.Set(sandbox::Items(kWheat, 10));
  server.Set(sandbox::Items(kEgg, 4));
  player.Sync();
  OpenView("WareHouseView");
  player.WaitFor("WareHouseView/AllScroll");
  const int used = Game::DataItem()->CurWareHouseCapacity();
  EXPECT_EQ(player.Reads("WareHouseView/desc"), "Room: " + std::to_string(used) + "/50");
  player.Shot("warehouse");

  // The largest count comes first.
  EXPECT_EQ(player.Reads("WareHouseView/Content/*[0]/numText"), "x10");
  const int coins = server.Coins();
  player.Tap("WareHouseView/Content/*[0]");
  player.WaitFor("SwitchNumView/cellButton");
  player.Tap("SwitchNumView/cellButton");
  player.WaitUntilQuiet();

  const auto sale = server.Only<protos::SellItem_C>();
  EXPECT_EQ(sale->itemId, kWheat);
  EXPECT_EQ(sale->num, 5);
  EXPECT_EQ(server.Stock(kWheat), 5);
  EXPECT_EQ(server.Coins(), coins + 5 * kWheatPrice);
  EXPECT_EQ(player.Reads("WareHouseView/desc"), "Room: " + std::to_string(used - 5) + "/50");
}

// A reply's entry changes the count by its number, and its total, the count that the server holds,
// corrects a count only when the entry changes nothing. An entry that adds and tells no total
// keeps what it added.
TEST_F(WarehouseJourney, AnEntryWithoutATotalKeepsWhatItAdds) {
  struct Case {
    int num;
    int totalNum;
    int held;
  };
  server.Set(sandbox::Items(kPlank, 4));
  player.Sync();
  for (const Case& entry : {Case{3, 0, 7}, Case{0, 9, 9}, Case{-2, 0, 0}}) {
    server.Arrange([&](sandbox::Player& farmer) {
      const auto item = farmer.updates->item.emplace_back(MakeRef<protos::Item>());
      item->sid = item->cid = kPlank;
      item->num = entry.num;
      item->totalNum = entry.totalNum;
    });
    player.Sync();
    EXPECT_EQ(Game::DataItem()->getItemNumById(kPlank), entry.held) << entry.num;
  }
}

// No warehouse stands on the other islands; there the room line counts the room of home's.
TEST_F(WarehouseJourney, AwayFromHomeTheRoomLineCountsTheRoomOfHome) {
  willow_ruin::Visit(player, server);
  player.Tap("CommonView/WareHouseBtn");
  player.WaitFor("WareHouseView/AllScroll");
  const int used = Game::DataItem()->CurWareHouseCapacity();
  EXPECT_EQ(player.Reads("WareHouseView/desc"), "Room: " + std::to_string(used) + "/50");
}

// Started again away from home, the game still knows the room of home's warehouse, so a harvest
// there finds the room it had.
TEST_F(WarehouseJourney, StartedAgainAwayFromHomeTheRoomIsStillTheRoomOfHome) {
  willow_ruin::Visit(player, server);
  player.Quit();
  player.Launch();
  player.WaitUntil("Willow Isle", [] {
    return ClientState::IsCurrent(ClientState::STATE_INSTANCE) && !LoaderBarUI::GetLoaderBar();
  });
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  player.Tap("CommonView/WareHouseBtn");
  player.WaitFor("WareHouseView/AllScroll");
  const int used = Game::DataItem()->CurWareHouseCapacity();
  EXPECT_EQ(player.Reads("WareHouseView/desc"), "Room: " + std::to_string(used) + "/50");
  player.Back();
  plots::SowThree(player);
  plots::ReapThree(player);
  EXPECT_EQ(server.Count<protos::Plant_Reap_C>(), 1);
  EXPECT_FALSE(player.Sees("WareHouseView"));
}

TEST_F(WarehouseJourney, UpgradingTheWarehouseTakesItsMaterialsAndWidensTheRoom) {
  server.Set(sandbox::Items(kPlank, 2));
  server.Set(sandbox::Items(kNail, 1));
  player.Sync();
  // Through the upgrade popup, which offers the missing nail for diamonds.
  OpenView("WareHouseUPLevel", Model());
  player.WaitFor("WareHouseUPLevel/LevelUPButtonInAlert");
  player.Wait(1);  // Until it has opened.
  EXPECT_EQ(player.Reads("WareHouseUPLevel/LevelUPButtonInAlertText"), "Room after: 80");
  player.Shot("upgrade");
  player.Tap("WareHouseUPLevel/LevelUPButtonInAlert");
  player.WaitFor("BuyCommonItemView/Buy");
  player.Tap("BuyCommonItemView/Buy");
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Count<protos::FactoryBuildingUpTime_C>(), 1);
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 2);
  EXPECT_EQ(server.Stock(kPlank), 0);
  OpenView("WareHouseView");
  player.WaitFor("WareHouseView/desc");
  EXPECT_THAT(player.Reads("WareHouseView/desc"), testing::EndsWith("/80"));
}

// While the second level is being built the warehouse is not offered that upgrade again: a full
// warehouse's Explore and its ways to more room lead elsewhere.
TEST_F(WarehouseJourney, AWarehouseBeingUpgradedIsNotOfferedItsUpgradeAgain) {
  constexpr char kUpgrade[] = "BuildUp/BtnNoCostOrCostEoughUpLevel";
  server.SetLevel(5);
  server.Set({sandbox::Items(kPlank, 12), sandbox::Items(kNail, 12), sandbox::Items(kRope, 6),
              sandbox::Coins(1000)});
  player.Sync();
  player.WaitUntilQuiet();
  for (int level = 1; level <= 2; ++level) {
    ASSERT_TRUE(Skip::Helper()->GotoWareHouse());
    player.WaitFor(kUpgrade);
    player.Wait(1);
    player.Tap(kUpgrade);
    player.WaitUntilGone("BuildUp");
    player.WaitUntilQuiet();
  }
  ASSERT_EQ(server.Count<protos::FactoryBuildingUpTime_C>(), 2);
  ASSERT_EQ(server.BuildingLevel(kWarehouse), 2);

  server.Set(sandbox::Items(kWheat, 200));
  player.Sync();
  player.WaitUntilQuiet();
  EXPECT_FALSE(Skip::Helper()->GotoWareHouse());
  player.Tap("FeaturesView/ExploreBtn");
  player.Wait(2);
  player.Shot("explore with the upgrade under way");
  EXPECT_FALSE(player.Sees("BuildUp"));
}

// The visit's coins are in the balance before its card flies them home, and the counter keeps them
// back until they land; an upgrade paid meanwhile leaves the counter at the balance when they land,
// not above it.
TEST_F(WarehouseJourney, CoinsOfAFinishedVisitLandingAfterAnUpgradeKeepTheCounterAtTheBalance) {
  constexpr int kVisitWarehouse = 10006;
  server.Set(sandbox::Items(kPlank, 2));
  server.Set(sandbox::Items(kNail, 2));
  server.HandOutTask(kVisitWarehouse);
  player.Sync();
  player.Wait(3);
  player.WaitUntilQuiet();
  const int before = server.Coins();
  player.Tap(player.Find("Pend/*/arrowIcon")->Parent());
  player.WaitFor("BuildUp/BtnNoCostOrCostEoughUpLevel");
  const auto shown = [this] { return std::stoi(player.Reads("hud_main/CoText")); };
  player.WaitUntil("the visit paid", [&] { return server.Coins() > before; });
  // Past the bar's re-sync.
  player.Wait(4);
  EXPECT_EQ(shown(), before) << "counted before its card flew the coins home";
  player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.Wait(0.3);
  player.Back();
  player.WaitUntil("the counter pays for the upgrade", [&] { return shown() == server.Coins(); });
  int highest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    player.Wait(0.1);
    highest = std::max(highest, shown());
  }
  player.Shot("coins landed after the upgrade");
  EXPECT_EQ(highest, server.Coins());
  EXPECT_EQ(shown(), server.Coins());
}

// A full warehouse whose upgrade is paid for leads to that upgrade, but only while the warehouse
// stands on the map with its model; without one the way leads nowhere instead of failing.
TEST_F(WarehouseJourney, TheWayToAPaidUpgradeNeedsTheWarehouseStandingOnTheMap) {
  server.Set(sandbox::Items(kPlank, 2));
  server.Set(sandbox::Items(kNail, 2));
  server.Set(sandbox::Coins(1000));
  player.Sync();
  player.WaitUntilQuiet();
  const auto warehouse = BuildingDataModule()->GetBuildingByCid(kWarehouse);
  const Handle<BuildingEvent> building = BuildingManager::GetBuildingEventBySid(warehouse->sid);
  ASSERT_TRUE(building);
  const Ref<BuildingModel> model = std::exchange(building->model, nullptr);
  EXPECT_FALSE(Skip::Helper()->GotoWareHouse());
  building->model = model;
  EXPECT_TRUE(Skip::Helper()->GotoWareHouse());
  player.WaitFor("BuildUp");
}

// Nails come only with rewards. Before anything on sale brings them, the Get it of a lacking nail
// and its magnifier each close the upgrade and say where nails come from: they closed it on
// nothing. The hand that points at the lacking nail stands clear of the materials' title.
TEST_F(WarehouseJourney, ALackingNailsGoSaysWhereNailsComeFromBeforeAnyGiftSellsThem) {
  constexpr char kNailRow[] = "BuildUp/ItemsContent/*[1]/bg/";
  constexpr char kWhereNailsComeFrom[] =
      "Holds it all together. Comes with new levels, gifts and the supply boxes of some orders.";
  server.SetLevel(3);
  server.Set(sandbox::Items(kPlank, 2));
  server.Set(sandbox::Items(kNail, 0));
  player.Sync();
  player.WaitUntilQuiet();
  for (const char* press : {"BtnSkip", "Jump"}) {
    SCOPED_TRACE(press);
    player.OpenBy(island::kWarehouse, std::string(kNailRow) + "BtnSkip");
    ASSERT_EQ(player.Reads(std::string(kNailRow) + "itemName"), "Nail");
    const Handle<Node> hand = player.Find(std::string(kNailRow) + "ArrowParent/*[0]");
    ASSERT_TRUE(player.Sees(std::string(kNailRow) + "ArrowParent"));
    EXPECT_FALSE(ScreenRect(hand).Overlaps(ScreenRect(player.Find("BuildUp/TileText_1"))));
    player.Tap(std::string(kNailRow) + press);
    player.WaitUntilGone("BuildUp");
    player.Wait(0.5);
    player.Shot(std::string("where nails come from, by ") + press);
    EXPECT_TRUE(player.SeesText(kWhereNailsComeFrom));
    EXPECT_FALSE(player.Sees("CurrencyCommonView"));
    player.WaitUntil("the toast is gone", [&] { return !player.SeesText(kWhereNailsComeFrom); });
  }
}

// The upgrade popup's gift is all that the finished step gives: its coins are paid, not returned.
TEST_F(WarehouseJourney, UpgradingFromTheGoToPanelPaysTheCoinsAndGivesTheShownGift) {
  constexpr int kGift = 43040006;
  server.Set(sandbox::Items(kPlank, 2));
  server.Set(sandbox::Items(kNail, 2));
  server.Set(sandbox::Coins(1000));
  player.Sync();
  player.OpenBy("FeaturesView/WareHouseBtn", "WareHouseView/skipButton");
  // Beside Enlarge, which goes to the upgrade itself, this button opens the ways to more room.
  EXPECT_EQ(player.Reads("WareHouseView/skipBtnText"), "More room");
  player.Tap("WareHouseView/skipButton");
  player.WaitFor("WareHouseView/=Upgrade the warehouse");
  for (const char* button : {"NormalBtn", "WareHouseGotoTip/Upgrade"})
    EXPECT_FALSE(player.Find("WareHouseView/" + std::string(button))->Get<Image>()->material)
        << button;
  player.OpenBy("WareHouseView/=Upgrade the warehouse", "BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.Shot("upgrade from the go-to panel");
  const int gifts = server.Stock(kGift);
  player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.BuildingLevel(kWarehouse), 2);
  EXPECT_EQ(server.Coins(), 1000 - 50);
  EXPECT_EQ(server.Stock(kGift), gifts + 5);
}

TEST_F(WarehouseJourney, AFullWarehouseOffersToEnlargeItOrToMakeRoom) {
  OpenView("WareHouseExceedView");
  player.WaitFor("WareHouseExceedView/Content");
  player.Wait(1);
  player.Shot("enlarge");
  EXPECT_TRUE(player.SeesText("Get the room card"));
  EXPECT_FALSE(player.SeesText("Sell goods"));

  player.Tap("WareHouseExceedView/Content/*[1]/pullBtn");
  player.Wait(1);
  player.Shot("make_room");
  EXPECT_TRUE(player.SeesText("Sell goods"));
  EXPECT_FALSE(player.SeesText("Get the room card"));

  player.Tap("WareHouseExceedView/Content/*[1]/=Sell goods/../GoBtn");
  player.WaitFor("WareHouseView/desc");
  EXPECT_FALSE(player.Sees("WareHouseExceedView"));
}

// The room card is sold from a level on; before it, its button says from which.
TEST_F(WarehouseJourney, TheRoomCardSaysWhenItOpensBeforeItIsSold) {
  TapTheGoOfAWayToMoreRoom("Get the room card");
  EXPECT_TRUE(player.SeesText("Opens in era 5"));
  EXPECT_FALSE(player.Sees("OperatingCenterView"));
}

// This island has neither the grand warehouse nor the ground it stands on: the way leads to the
// store that sells it.
TEST_F(WarehouseJourney, TheWayToBuildTheGrandWarehouseLeadsToTheStoreThatSellsIt) {
  TapTheGoOfAWayToMoreRoom("Build the grand warehouse");
  player.WaitFor("FarmStoreView/Content/=Grand Warehouse");
  player.Wait(0.5);
  player.Shot("store offer");
  EXPECT_FALSE(player.Sees("WareHouseExceedView"));
  EXPECT_FALSE(player.SeesText("Coming soon"));
}

// An expedition brings goods home, so Explore waits for room. Once a full warehouse has shown each
// of its ways to more room and none can be taken now, the refusal says where room is made.
TEST_F(WarehouseJourney, AFullWarehouseKeepsExploreClosedAndSaysWhereToMakeRoom) {
  using enum WarehouseOverGuideType;
  for (const auto step :
       {WarehouseOver_UpFree, WarehouseOver_CellItem, WarehouseOver_Order, WarehouseOver_CellItem2})
    Game::Storage()->UserSave(EnumName(step), true);
  server.SetLevel(5);
  for (const int material : {kPlank, kNail, kRope}) server.Set(sandbox::Items(material, 0));
  server.Set(sandbox::Items(kWheat, 300));
  player.Restart();
  player.WaitUntilQuiet();
  player.Tap("FeaturesView/ExploreBtn");
  player.Wait(0.5);
  const std::string refusal = Game::Localize("tip_warehouseIsFull");
  EXPECT_TRUE(player.SeesText(refusal));
  EXPECT_THAT(refusal, testing::HasSubstr("selling goods"));
  player.Shot("refused");
  player.Wait(2);
  EXPECT_FALSE(player.Sees("BattleChapterSelectedView"));
}

// The first time, a hand then points at its Sell.
TEST_F(WarehouseJourney, AFullWarehouseOpensOnAGoodThatCanBeSold) {
  server.Set(sandbox::Items(kWheat, 60));
  player.Sync();
  OpenView("WareHouseView");
  player.WaitFor("SwitchNumView/cellButton", 3);
  player.Shot("full");
  EXPECT_EQ(player.Reads("SwitchNumView/nameText"), "Wheat");
  player.Wait(1);
  const Handle<Node> hand = player.Find("WorkNodeView_ArrowGuide2/Root/Hand");
  ASSERT_TRUE(hand && hand->ActiveInTree());
  EXPECT_TRUE(hand->WorldRect().Overlaps(player.Find("SwitchNumView/cellButton")->WorldRect()));
}

// A sickle swept over ripe wheat into a full warehouse opens the warehouse on the sale of a good.
// Its player reads the tip and the popup and takes a while to choose, as a player at a new popup
// does; Sell then still sells, where the popup had gone from under the press after ten seconds.
TEST_F(WarehouseJourney, TheSaleThatAFullHarvestOpensWaitsForItsPlayer) {
  Game::Storage()->UserSave("WarehouseOver_UpFree", true);
  plots::SowThree(player);
  const int room =
      WareHouseSpace::GetWareHouseSumCapacity() - Game::DataItem()->CurWareHouseCapacity();
  server.Give(sandbox::Items(kEgg, room + 3));
  player.Sync();
  player.Wait(3);
  player.Tap(island::kPlotA);
  player.WaitFor("dialog_farm_reap", 120);
  player.Drag(plots::kSickle, {island::kPlotA, island::kPlotB, island::kPlotC});
  player.WaitFor("SwitchNumView/cellButton", 3);
  player.Shot("the sale that the harvest opened");
  ASSERT_EQ(player.Reads("SwitchNumView/nameText"), "Wheat");
  const int count = std::stoi(player.Reads("SwitchNumView/numText"));
  const int wheat = server.Stock(kWheat);
  player.Wait(15);
  player.Tap("SwitchNumView/cellButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kWheat), wheat - count);
}

// On an island away from home, a sickle swept over crops that find no room opens the warehouse, and
// a good tapped there once the first card has put itself away is sold.
TEST_F(WarehouseJourney, AGoodSoldInTheWarehouseThatASweepOpenedIsSold) {
  Game::Storage()->UserSave("WarehouseOver_UpFree", true);
  willow_ruin::Visit(player, server);
  plots::SowThree(player);
  const int room =
      WareHouseSpace::GetWareHouseSumCapacity() - Game::DataItem()->CurWareHouseCapacity();
  server.Give(sandbox::Items(kEgg, room));
  player.Sync();
  plots::ReapThree(player);
  player.WaitFor("WareHouseView/Content/*[0]");
  player.WaitUntilGone("SwitchNumView", 40);
  const int eggs = server.Stock(kEgg);
  player.Tap("WareHouseView/Content/*[0]");
  player.WaitFor("SwitchNumView/cellButton");
  ASSERT_EQ(player.Reads("SwitchNumView/nameText"), "Egg");
  player.Tap("SwitchNumView/cellButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::SellItem_C>()->itemId, kEgg);
  EXPECT_LT(server.Stock(kEgg), eggs);
}

// The first time the warehouse is full, its first good points at where it is sold a second later,
// also while the game runs slowed.
TEST_F(WarehouseJourney, TheFirstFullWarehousePointsAtTheSaleOnRealTime) {
  server.Set(sandbox::Items(kWheat, 60));
  player.Sync();
  Clock::SetTimeScale(0.1f);
  OpenView("WareHouseView");
  player.WaitFor("WareHouseView/Content/*[0]");
  player.Wait(1.5);
  const bool pointed = player.Sees("WorkNodeView_ArrowGuide2");
  Clock::SetTimeScale(1);
  EXPECT_TRUE(pointed);
}

// A harvest fills the warehouse while it stands open, as the way a full warehouse opens it does:
// the room line counts the goods that came.
TEST_F(WarehouseJourney, GoodsThatFillTheOpenWarehouseAreCountedOnItsRoomLine) {
  constexpr int kCargoTicket = 43020001;
  server.Set(sandbox::Items(kCargoTicket, 1));
  player.Sync();
  const int total = WareHouseSpace::GetWareHouseSumCapacity();
  server.Give(sandbox::Items(kWheat, total - Game::DataItem()->CurWareHouseCapacity() - 1));
  player.Sync();
  OpenView("WareHouseView");
  player.WaitFor("WareHouseView/Content/*[0]");
  player.Wait(1.5);

  server.Give(sandbox::Items(kEgg, 1));
  player.Sync();
  player.Wait(1.5);
  player.Shot("filled while open");
  EXPECT_EQ(player.Reads("WareHouseView/desc"), Format("Room: {0}/{0}", total));
}

TEST_F(WarehouseJourney, NotBeingAskedAgainHoldsForTodayOnlyAndNotForTheSameDayOfAnotherMonth) {
  server.Set(sandbox::Items(kPlank, 2));
  server.Set(sandbox::Items(kNail, 1));
  player.Sync();
  const DateTime today = DateTime::Now();
  const bool january = today.Month() == 1;
  const DateTime monthAgo(january ? today.Year() - 1 : today.Year(),
                          january ? 12 : today.Month() - 1, std::min(today.Day(), 28));
  Game::Storage()->UserSave(CConst::ShopLimitTimeTag, monthAgo);
  OpenView("WareHouseUPLevel", Model());
  player.WaitFor("WareHouseUPLevel/LevelUPButtonInAlert");
  player.Tap("WareHouseUPLevel/Materials/*[1]/buyButton");
  player.WaitFor("BuyCommonItemView/Buy");
  player.Tap("BuyCommonItemView/closeButton");
  player.WaitUntilGone("BuyCommonItemView");

  Game::Storage()->UserSave(CConst::ShopLimitTimeTag, today);
  const int diamonds = server.Diamonds();
  player.Tap("WareHouseUPLevel/Materials/*[1]/buyButton");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("BuyCommonItemView"));
  EXPECT_EQ(server.Stock(kNail), 2);
  EXPECT_LT(server.Diamonds(), diamonds);
}

// A warehouse at its top level, where the island has no grand warehouse, has nothing to enlarge:
// its button reads "Top level", and a tap keeps the view open and says why, where it used to close
// it on nothing.
class TopWarehouseJourney : public Journey {
 protected:
  void SetUp() override {
    server.Arrange([](sandbox::Player& farmer) {
      for (const sandbox::Building& warehouse : sandbox::BuildingsOfKind(farmer, kWarehouse))
        sandbox::RemoveBuilding(farmer, warehouse->sid);
      sandbox::AddBuilding(farmer, kWarehouse, 40, 130, 3);
    });
    player.EnterIsland();
  }

  // The taps, in turn, on what the warehouse's view names answer with `words`, and the view stays.
  void ExpectTheTapsToSay(const std::vector<std::string>& taps, const std::string& words) {
    for (const std::string& tap : taps) player.Tap("WareHouseView/" + tap);
    player.Wait(0.5);
    player.Shot("the warehouse answers " + taps.back());
    EXPECT_TRUE(player.SeesText(words)) << taps.back();
    EXPECT_TRUE(player.Sees("WareHouseView")) << taps.back();
  }
};

// Enlarge, and the upgrade among the ways to more room, which used to close the view on nothing.
TEST_F(TopWarehouseJourney, EnlargeSaysTheWarehouseIsAtItsTopLevel) {
  player.OpenBy("FeaturesView/WareHouseBtn", "WareHouseView/NormalBtn");
  player.Wait(1);
  EXPECT_EQ(player.Reads("WareHouseView/NormalBtn/Text"), "Top level");
  // Grey, as a button with nothing left to do, rather than the green of a way to go.
  const auto grey = [&](const std::string& button) {
    return static_cast<bool>(player.Find("WareHouseView/" + button)->Get<Image>()->material);
  };
  EXPECT_TRUE(grey("NormalBtn"));
  player.Tap("WareHouseView/skipButton");
  EXPECT_TRUE(grey("WareHouseGotoTip/Upgrade"));
  player.Tap("WareHouseView/skipButton");
  for (const std::vector<std::string>& taps :
       {std::vector<std::string>{"NormalBtn"}, {"skipButton", "=Upgrade the warehouse"}}) {
    ExpectTheTapsToSay(taps, "This building is at its top level.");
    EXPECT_FALSE(player.Sees("BuildUp")) << taps.back();
    player.WaitUntil("the toast to go",
                     [&] { return !player.SeesText("This building is at its top level."); });
  }
}

// Away from home no warehouse stands to be measured: the button keeps its name, and a tap says
// where a warehouse is enlarged.
TEST_F(TopWarehouseJourney, AwayFromHomeEnlargeSendsThePlayerHome) {
  willow_ruin::Visit(player, server);
  player.OpenBy("CommonView/WareHouseBtn", "WareHouseView/NormalBtn");
  EXPECT_EQ(player.Reads("WareHouseView/NormalBtn/Text"), "Enlarge");
  ExpectTheTapsToSay({"NormalBtn"}, "The warehouse can be enlarged only on your home island.");
}

class WarehousePopupJourney : public WarehouseJourney {
 protected:
  void SetUp() override {
    WarehouseJourney::SetUp();
    server.Set(sandbox::Items(kWheat, 20));
    server.Set(sandbox::Items(kEgg, 4));
    player.Sync();
    OpenView("WareHouseView");
    player.WaitFor("WareHouseView/AllScroll");
    player.Wait(1);
    player.Tap("WareHouseView/Content/*[0]");
    player.WaitFor("SwitchNumView/cellButton");
    player.Wait(0.5);
  }
};

// Its close button closes the popup alone: the cell under it is not opened by the same click.
TEST_F(WarehousePopupJourney, ItsCloseButtonClosesItAlone) {
  // Enough goods for a row of cells, so that the close button of one lies over the next.
  player.Back();
  player.WaitUntilGone("SwitchNumView");
  for (const int item : {kPlank, kNail, 1002, 1401, 1603, 1701})
    server.Set(sandbox::Items(item, 1));
  player.Sync();
  player.Wait(1);
  const int cells = player.Count("WareHouseView/Content/*");
  ASSERT_GE(cells, 7);
  player.Tap("WareHouseView/Content/*[" + std::to_string(cells - 2) + "]");
  player.WaitFor("SwitchNumView/closeButton");
  player.Wait(0.5);
  player.Shot("sell popup");
  const std::string first = player.Reads("SwitchNumView/nameText");
  player.Click("SwitchNumView/closeButton");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("SwitchNumView"))
      << "after " << first << ", "
      << (player.Sees("SwitchNumView/nameText") ? player.Reads("SwitchNumView/nameText")
                                                : std::string())
      << " opened";
  EXPECT_TRUE(player.Sees("WareHouseView"));
}

// Quick taps and a long hold on plus or minus count up or down, no further than what is held and
// no lower than one, and leave the popup open for the sale.
struct Stepping {
  const char* button;
  const char* afterTaps;
  const char* afterHold;
  int sold;
};

class WarehousePopupStepping : public WarehousePopupJourney,
                               public testing::WithParamInterface<Stepping> {};

TEST_P(WarehousePopupStepping, QuickTapsAndAHoldKeepItOpen) {
  const std::string button = std::string("SwitchNumView/") + GetParam().button;
  EXPECT_EQ(player.Reads("SwitchNumView/numText"), "10");
  for (int tap = 0; tap < 6; ++tap) {
    player.Click(button);
    player.Wait(0.13);
  }
  ASSERT_TRUE(player.Sees("SwitchNumView")) << "quick taps";
  EXPECT_EQ(player.Reads("SwitchNumView/numText"), GetParam().afterTaps);
  player.LongPress(button, 2.5);
  ASSERT_TRUE(player.Sees("SwitchNumView")) << "a long hold";
  EXPECT_EQ(player.Reads("SwitchNumView/numText"), GetParam().afterHold);
  player.Tap("SwitchNumView/cellButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::SellItem_C>()->num, GetParam().sold);
}

INSTANTIATE_TEST_SUITE_P(PlusAndMinus, WarehousePopupStepping,
                         testing::Values(Stepping{"addButton", "16", "20", 20},
                                         Stepping{"reduceButton", "4", "1", 1}));

// Two quick clicks on plus count up twice and leave the popup open for the sale.
TEST_F(WarehousePopupJourney, ADoubleClickOnPlusCountsTwiceAndKeepsItOpen) {
  ASSERT_EQ(player.Reads("SwitchNumView/numText"), "10");
  player.DoubleClick("SwitchNumView/addButton");
  player.Wait(0.5);
  ASSERT_TRUE(player.Sees("SwitchNumView"));
  EXPECT_EQ(player.Reads("SwitchNumView/numText"), "12");
  player.Tap("SwitchNumView/cellButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::SellItem_C>()->num, 12);
}

// The popup waits while the player reads it and chooses: minus still counts down after a long
// look, Sell still sells after another, and only half a minute without a touch closes it.
TEST_F(WarehousePopupJourney, ItWaitsForAPlayerWhoReadsItFirst) {
  player.Wait(20);
  ASSERT_TRUE(player.Sees("SwitchNumView"));
  player.Click("SwitchNumView/reduceButton");
  player.Wait(20);
  ASSERT_TRUE(player.Sees("SwitchNumView"));
  EXPECT_EQ(player.Reads("SwitchNumView/numText"), "9");
  player.Tap("SwitchNumView/cellButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::SellItem_C>()->num, 9);

  player.Tap("WareHouseView/Content/*[0]");
  player.WaitFor("SwitchNumView/cellButton");
  player.Wait(31);
  EXPECT_FALSE(player.Sees("SwitchNumView"));
  EXPECT_TRUE(player.Sees("WareHouseView"));
}

// A quick double click on Sell sells the chosen count once, and the cell that the closing popup
// uncovers is not opened by the second click.
TEST_F(WarehousePopupJourney, ADoubleClickOnSellSellsOnce) {
  player.DoubleClick("SwitchNumView/cellButton");
  player.WaitUntilQuiet();
  const auto sale = server.Only<protos::SellItem_C>();
  EXPECT_EQ(sale->itemId, kWheat);
  EXPECT_EQ(sale->num, 10);
  EXPECT_EQ(Game::DataItem()->getItemNumById(kWheat), 10);
}

// A toast that is rising when the popup opens stays drawn over it, whole, as the one that a full
// warehouse shows while it opens its first good.
TEST_F(WarehousePopupJourney, AToastRisingAsItOpensIsDrawnOverIt) {
  player.Back();
  player.WaitUntilGone("SwitchNumView");
  Tip::TL("bangcang_piaozi_02");
  player.Step();
  player.Tap("WareHouseView/Content/*[0]");
  player.WaitFor("SwitchNumView/cellButton");
  const Handle<Node> popup = Game::UI()->GetOpenedView("SwitchNumView");
  const auto layer = Game::UI()->ToastNode()->Children();
  const auto toast = std::ranges::find_if(
      layer, [](const Handle<Node>& node) { return node->ActiveSelf() && node->Get<ToastTip>(); });
  ASSERT_NE(toast, layer.end());
  ASSERT_EQ(popup->Parent(), (*toast)->Parent());
  player.Shot("a toast over the popup");
  EXPECT_GT((*toast)->SiblingIndex(), popup->SiblingIndex());
}

// The back key closes the item popup and leaves the warehouse open.
TEST_F(WarehousePopupJourney, TheBackKeyClosesThePopupAlone) {
  player.Back();
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("SwitchNumView"));
  EXPECT_TRUE(player.Sees("WareHouseView"));
  player.Back();
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("WareHouseView"));
}

// Goods of equal counts keep their places from one opening to the next, also after one of them
// has run out and come back.
TEST_F(WarehouseJourney, TheCellsKeepTheirOrderBetweenOpenings) {
  const auto names = [this] {
    OpenView("WareHouseView");
    player.WaitFor("WareHouseView/AllScroll");
    player.Wait(1);
    std::vector<std::string> shown;
    for (int cell = 0; cell < player.Count("WareHouseView/Content/*"); ++cell) {
      // The popup of one good may lie over the next, and is closed first as a player would.
      if (player.Sees("SwitchNumView")) player.Back();
      player.Tap("WareHouseView/Content/*[" + std::to_string(cell) + "]");
      player.WaitFor("SwitchNumView/nameText");
      shown.push_back(player.Reads("SwitchNumView/nameText"));
    }
    player.Back();
    player.Back();
    player.WaitUntilGone("WareHouseView");
    return shown;
  };
  server.Set(sandbox::Items(kWheat, 3));
  server.Set(sandbox::Items(kEgg, 3));
  player.Sync();
  const std::vector<std::string> first = names();
  const auto wheat = std::ranges::find(first, "Wheat");
  const auto egg = std::ranges::find(first, "Egg");
  ASSERT_TRUE(wheat != first.end() && egg != first.end());
  const int sooner = wheat < egg ? kWheat : kEgg;
  server.Set(sandbox::Items(sooner, 0));
  player.Sync();
  server.Set(sandbox::Items(sooner, 3));
  player.Sync();
  EXPECT_EQ(names(), first);
}

// The ways to more room open above the row of buttons, so that More room, which opens them, stays
// whole to close them again.
TEST_F(WarehouseJourney, TheWaysToMoreRoomLeaveTheButtonsBelowThemWhole) {
  player.OpenBy("FeaturesView/WareHouseBtn", "WareHouseView/skipButton");
  player.Tap("WareHouseView/skipButton");
  player.WaitFor("WareHouseView/WareHouseGotoTip");
  player.Wait(0.5);
  player.Shot("ways to more room");
  const Rect ways = ScreenRect(player.Find("WareHouseView/WareHouseGotoTip"));
  for (const char* button : {"skipButton", "NormalBtn"}) {
    EXPECT_FALSE(ways.Overlaps(ScreenRect(player.Find(std::string("WareHouseView/") + button))))
        << button;
  }
  const Rect panel = ScreenRect(player.Find("WareHouseView/Panel"));
  EXPECT_TRUE(panel.Contains(ways.min()) && panel.Contains(ways.max() - Vec2(1, 1)));
  player.Tap("WareHouseView/skipButton");
  player.WaitUntilGone("WareHouseView/WareHouseGotoTip");
}

// The grand warehouse is sold in the farm store from the third era and adds its room to the first
// warehouse's. Once a full warehouse has shown each of its ways once and nothing else can be
// upgraded, it takes the player to the grand warehouse's upgrade, paid in gold bricks.
TEST_F(WarehouseJourney, TheGrandWarehouseFromTheStoreAddsItsRoomAndIsUpgradedWhenFull) {
  constexpr int kGrandWarehouse = 802101;
  constexpr int kRope = 1505;
  constexpr int kGoldBrick = 5124006;
  constexpr int kGrandPrice = 30;
  server.ListAsDeveloper();
  server.Command({"era 3"});
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& warehouse : sandbox::BuildingsOfKind(farmer, kWarehouse)) {
      warehouse->level = 3;
      sandbox::ReportBuilding(farmer, warehouse);
    }
  });
  server.Set(sandbox::Diamonds(100));
  server.Set(sandbox::Items(kWheat, 300));
  player.Sync();
  player.WaitUntilQuiet();
  OpenView("FarmStoreView");
  player.WaitFor("FarmStoreView/specialToggle");
  player.Tap("FarmStoreView/specialToggle");
  player.Wait(0.5);
  player.Shot("store");
  player.Tap("FarmStoreView/Content/=Grand Warehouse/../buyButton");
  player.WaitFor("Cur_Btns/confirmBtn");
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Owned(kGrandWarehouse), 1);
  EXPECT_EQ(server.Diamonds(), 100 - kGrandPrice);
  if (player.Sees("Cur_Btns/recoveBtn")) player.Tap("Cur_Btns/recoveBtn");
  player.WaitUntilGone("Cur_Btns");
  player.Shot("grand warehouse");
  EXPECT_EQ(WareHouseSpace::GetWareHouseSumCapacity(), 120 + 150);
  // The gauge over the warehouse button counts its room at once.
  EXPECT_EQ(player.Reads("FeaturesView/WareHouseProgressTexMax"), "270");

  using enum WarehouseOverGuideType;
  for (const auto step :
       {WarehouseOver_UpFree, WarehouseOver_CellItem, WarehouseOver_Order, WarehouseOver_CellItem2})
    Tip::SetWareHouseOverGuide(step);
  for (const int material : {kPlank, kNail, kRope}) server.Set(sandbox::Items(material, 0));
  server.Set(sandbox::Coins(1000));
  player.Sync();
  player.WaitUntilQuiet();
  Tip::CommonWareHouseFullTip();
  EXPECT_TRUE(player.SeesText(Game::Localize("tip_warehouseIsFull")));
  player.WaitFor("BuildUp/BtnNoCostOrCostEoughUpLevel");
  EXPECT_TRUE(player.SeesText("Grand Warehouse Lv.1"));
  player.Wait(1);
  player.Shot("grand upgrade");
  player.Back();
  player.WaitUntilGone("BuildUp");

  // With the gold bricks, the way to more room upgrades it.
  server.Set(sandbox::Items(kGoldBrick, 3));
  player.Sync();
  TapTheGoOfAWayToMoreRoom("Upgrade the grand warehouse");
  player.WaitFor("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.Wait(1);
  player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.WaitUntilGone("BuildUp");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.BuildingLevel(kGrandWarehouse), 2);
  EXPECT_EQ(server.Stock(kGoldBrick), 0);
  EXPECT_EQ(WareHouseSpace::GetWareHouseSumCapacity(), 120 + 220);
}

// In Chinese the warehouse's upgrade writes its level as the feed mill's view does, and its two
// buttons say apart what they do: enlarging the barn, or the ways to more room.
using ChineseWarehouseJourney = Journey;

TEST_F(ChineseWarehouseJourney, TheLevelReadsOneWayAndTheTwoButtonsReadApart) {
  player.locale = "zh_CN";
  player.EnterIsland();
  const struct {
    Vec2i building;
    const char* view;
    const char* level;
    const char* reads;
  } levels[] = {{island::kFeedMill, "PlantView2", "BuildLevel", "Lv.1"},
                {island::kWarehouse, "BuildUp", "leftBuildNameText", "仓库 Lv.1"}};
  for (const auto& level : levels) {
    player.Tap(level.building);
    player.WaitFor(std::string(level.view) + "/" + level.level);
    player.Wait(0.5);
    EXPECT_EQ(player.Reads(std::string(level.view) + "/" + level.level), level.reads);
    player.Back();
    player.WaitUntilGone(level.view);
  }

  player.OpenBy("FeaturesView/WareHouseBtn", "WareHouseView/NormalBtn");
  player.Wait(1);
  player.Shot("the warehouse in Chinese");
  EXPECT_TRUE(player.Sees("WareHouseView/NormalBtn/=扩建"));
  EXPECT_EQ(player.Reads("WareHouseView/skipBtnText"), "更多空间");
  player.OpenBy("WareHouseView/skipButton", "WareHouseView/WareHouseGotoTip");
  player.Shot("the ways to more room in Chinese");
  EXPECT_EQ(player.Reads("WareHouseView/skipDescText"), "获得更多空间的方法");
}

}  // namespace
}  // namespace thornvale
