/*
 * Opens the warehouse's gift view on its own, once for the golden key and once for the gold
 * bricks, and checks that each purchase id brings its own background and rewards. The key is also
 * bought through the store, to follow its effect on the diamonds and on the brick offer.
 */
#include "farm/warehouse/purchase_id_gift_type.h"
#include "farm/warehouse/views/warehouse_gift_view.h"
#include "protos/purchase.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kView[] = "WarehouseGiftView";

using WarehouseGiftJourney = Journey;

// With no offer shown yet, the golden key stands for the second group's offer, and the gold
// bricks for the first group's of the player's tag, which a paid order raises.
TEST_F(WarehouseGiftJourney, TheGoldenKeyOfferShowsItsRewardsAndRoomAndIsBoughtInTheStore) {
  player.EnterIsland();
  EXPECT_EQ(PurchaseIdGiftTYPE::JinyaoshiGift(), 701);
  EXPECT_EQ(PurchaseIdGiftTYPE::JinzhuanGift(), 703);
  // Taken before the purchase, as the balance is later compared with this plus the 200 that the
  // view promises.
  const int diamonds = server.Diamonds();
  OpenView(kView, WarehouseGiftData{.purchaseid = PurchaseIdGiftTYPE::JinyaoshiGift()});
  player.Wait(1);
  player.Shot("the golden key");
  EXPECT_TRUE(player.Sees(std::string(kView) + "/WarehouseGift_bg1"));
  EXPECT_FALSE(player.Sees(std::string(kView) + "/WarehouseGift_bg2"));
  EXPECT_EQ(player.Reads(std::string(kView) + "/discountText"), "150%");
  EXPECT_EQ(player.Reads(std::string(kView) + "/rewardNum1"), "200");
  EXPECT_EQ(player.Reads(std::string(kView) + "/capacityText"), "+150");
  EXPECT_EQ(player.Reads(std::string(kView) + "/priceText"), "$4.99");

  // The purchase passes through two more views, the confirmation and then the reward, and each has
  // to be answered before the gift view is checked to be gone.
  player.Tap(std::string(kView) + "/buyBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kView));
  EXPECT_EQ(server.Diamonds(), diamonds + 200);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_EQ(PurchaseIdGiftTYPE::JinzhuanGift(), 704) << "a player who has paid is offered more";
  player.Restart();
  EXPECT_EQ(PurchaseIdGiftTYPE::JinzhuanGift(), 704) << "the server tells the tier at the login";
}

TEST_F(WarehouseGiftJourney, TheGoldBrickOfferShowsItsBricks) {
  player.EnterIsland();
  // This player has paid nothing, so the id is that of the lowest offer seen above, 703.
  OpenView(kView, WarehouseGiftData{.purchaseid = PurchaseIdGiftTYPE::JinzhuanGift()});
  player.Wait(1);
  player.Shot("the gold bricks");
  EXPECT_TRUE(player.Sees(std::string(kView) + "/WarehouseGift_bg2"));
  EXPECT_EQ(player.Reads(std::string(kView) + "/jinzhuanNumText"), "10");
}

}  // namespace
}  // namespace thornvale
