#include "activities/operating/operating_center_view_data.h"
#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "core/game.h"
#include "engine/widgets/canvas.h"
#include "farm/warehouse/purchase_id_gift_type.h"
#include "farm/warehouse/warehouse_space.h"
#include "player/item_data_module.h"
#include "protos/purchase.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "services/platform/sdk_service.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kCard[] = "WareHouseFreeDomView";
constexpr int kCardLevel = 6;
constexpr int kWarehouse = 801101;
constexpr int kWheat = 1001;

std::string Card(const std::string& path) { return std::string(kCard) + "/" + path; }

class WarehouseCardJourney : public Journey {
 protected:
  void OpenTheCard() {
    OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::WareHouseFreeDom});
    player.WaitFor(kCard);
    player.Wait(1);
  }

  // A shortage of a gold item opens the page on that gift, which the logged-in player's offers
  // pick.
  void OpenTheGift(int (*gift)()) {
    server.SetLevel(kCardLevel);
    player.EnterIsland();
    player.WaitUntilQuiet();
    Injected<IWareHouseFreeDomImpl>()->OpenWareHouseGiftView(gift());
    player.WaitFor(kCard);
    player.Wait(1);
  }
};

TEST_F(WarehouseCardJourney, ThirtyDaysBoughtLiftTheWarehouseLimitAndStayAfterARestart) {
  server.SetLevel(kCardLevel);
  server.Arrange([](sandbox::Player& farmer) {
    if (sandbox::BuildingsOfKind(farmer, kWarehouse).empty()) {
      sandbox::AddBuilding(farmer, kWarehouse, 40, 130);
    }
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  const int room = WareHouseSpace::GetWareHouseSumCapacity();
  server.Give(sandbox::Items(kWheat, room - Game::DataItem()->CurWareHouseCapacity()));
  player.Sync();
  EXPECT_TRUE(WareHouseSpace::WareHouseIsFullByCount(1, false));
  EXPECT_EQ(player.Reads("FeaturesView/WareHouseProgressTexMax"), std::to_string(room));

  OpenTheCard();
  player.Shot("warehouse card on sale");
  // A page of the hub leaves the top bar under the hub's shade.
  EXPECT_TRUE(player.Sees("hud_main/CoText"));
  EXPECT_EQ(player.Reads(Card("thirtyBuyText")), "$4.99");
  EXPECT_EQ(player.Reads(Card("ninetyBuyText")), "$11.99");
  EXPECT_FALSE(player.Sees(Card("time")));
  player.Tap(Card("buyBtn_2"));
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  player.Shot("warehouse card bought");
  EXPECT_EQ(player.Reads(Card("dayText")), "30 days");
  EXPECT_EQ(player.Reads(Card("thirtyBuyText")), "Extend");
  EXPECT_FALSE(WareHouseSpace::WareHouseIsFullByCount(1, false));

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(WareHouseSpace::WareHouseIsFullByCount(1, false));
  EXPECT_EQ(player.Reads("FeaturesView/WareHouseProgressTexSymbol"), "MAX");
  OpenTheCard();
  EXPECT_EQ(player.Reads(Card("dayText")), "30 days");
}

// A shortage of gold keys opens the page on the key gift, which stays on offer for half an hour.
TEST_F(WarehouseCardJourney, AGiftAskedForSlidesInBesideTheCardForItsWindow) {
  server.SetLevel(kCardLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  const int gift = PurchaseIdGiftTYPE::JinyaoshiGift();
  ASSERT_GT(gift, 0);
  Injected<IWareHouseFreeDomImpl>()->OpenWareHouseGiftView(gift);
  player.WaitFor(kCard);
  player.Wait(1);
  player.Shot("warehouse gift");
  EXPECT_TRUE(player.Sees(Card("WarehouseGiftView/WarehouseGift_bg1")));
  EXPECT_FALSE(player.Sees(Card("WarehouseGiftView/WarehouseGift_bg2")));
  EXPECT_EQ(player.Reads(Card("priceText")), Game::Sdk()->GetSkuPrice(gift));
  EXPECT_TRUE(player.Sees(Card("rightButton")));
  EXPECT_TRUE(Injected<WareHouseFreeDomDataModule>()->HaveRed(0));

  player.Tap(Card("rightButton"));
  player.Wait(1);
  player.Shot("the card beside the gift");
  EXPECT_TRUE(player.Sees(Card("leftButton")));
  EXPECT_TRUE(player.Sees(Card("Root/buyBtn_2")));
  // The arrow back stands on the page, clear of the offers' tabs beside it.
  EXPECT_FALSE(engine::ScreenRect(player.Find(Card("leftButton")))
                   .Overlaps(engine::ScreenRect(player.Find(std::string(kHub) + "/Tabs"))));
}

// The key gift counts its keys apart from its other goods; bought once however fast it is tapped,
// it leads to the paid warehouse.
TEST_F(WarehouseCardJourney, TheKeyGiftIsBoughtOnceAndLeadsToThePaidWarehouse) {
  constexpr int kGoldKey = 5124022;
  OpenTheGift(&PurchaseIdGiftTYPE::JinyaoshiGift);
  const std::string bg = "WarehouseGiftView/WarehouseGift_bg1/";
  EXPECT_EQ(player.Reads(Card(bg + "TextZhuanNum")), "2");
  EXPECT_TRUE(player.Sees(Card(bg + "giftIcon")));
  EXPECT_EQ(player.Reads(Card(bg + "leftRoot/rewardNum1")), "200");
  EXPECT_EQ(player.Reads(Card(bg + "leftRoot/rewardNum2")), "2");
  EXPECT_EQ(player.Reads(Card(bg + "leftRoot/discountText")), "150%");
  const int keys = Game::DataItem()->getItemNumById(kGoldKey);
  const int diamonds = server.Diamonds();

  DoubleTapToBuy(player, server, Card("WarehouseGiftView/buyBtn"));
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_EQ(Game::DataItem()->getItemNumById(kGoldKey), keys + 2);
  EXPECT_EQ(server.Diamonds(), diamonds + 200);
  EXPECT_FALSE(player.Sees(kHub));
  player.Shot("paid warehouse after the key gift");
}

// The brick gift holds coins beside its bricks and nothing more: its second reward slot is not
// left showing an empty picture and a count of 0.
TEST_F(WarehouseCardJourney, TheBrickGiftShowsOnlyTheRewardsItHolds) {
  OpenTheGift(&PurchaseIdGiftTYPE::JinzhuanGift);
  player.Shot("brick gift");
  const std::string bg = "WarehouseGiftView/WarehouseGift_bg2/";
  ASSERT_TRUE(player.Sees(Card(bg + "giftIcon")));
  EXPECT_TRUE(player.Sees(Card(bg + "leftRoot/rewardIcon1")));
  EXPECT_NE(player.Reads(Card(bg + "leftRoot/rewardNum1")), "0");
  EXPECT_FALSE(player.Sees(Card(bg + "leftRoot/rewardIcon2")));
  EXPECT_FALSE(player.Sees(Card(bg + "leftRoot/rewardNum2")));
}

}  // namespace
}  // namespace thornvale
