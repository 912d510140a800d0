/*
 * Buys the ship VIP card on its page through the payment popup, then restarts the game and opens
 * the page again to check that the card is still held.
 */
#include "activities/shop_mall/privilege_cards.h"
#include "activities/shop_mall/ship_vip_data.h"
#include "core/game.h"
#include "engine/widgets/text.h"
#include "orders/ship/views/ship_vip_view.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// The popup that asks to confirm the payment; the purchase goes through on its ConfirmBtn.
constexpr char kSheet[] = "PopupTipTwoBtn";

// Nothing of the game opens the page yet: the operating center that leads to it is not built.
class ShipVipJourney : public Journey {
 protected:
  // Waits for the buy button, so it serves only while the card is not held.
  void OpenPage() {
    OpenView("ShipVipView");
    player.WaitFor("ShipVipView/BuyBtn");
  }
  // Fetched at each use, so the fixture keeps no reference across a restart.
  static Ref<IShipVipData> Card() { return Injected<IShipVipData>(); }
};

// After the restart a fixed wait follows OpenView, since a button that must stay hidden gives
// nothing to wait for.
TEST_F(ShipVipJourney, TheCardIsSoldAtItsStorePriceAndTheButtonGoesOnceItIsHeld) {
  player.EnterIsland();
  OpenPage();
  EXPECT_EQ(player.Reads("ShipVipView/BuyText"), "$4.99");
  player.Shot("ship-vip");
  player.Tap("ShipVipView/BuyBtn");
  player.WaitFor(std::string(kSheet) + "/ConfirmBtn");
  player.Tap(std::string(kSheet) + "/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(Card()->HasMonthCard()) << "held from the purchase on, with no record before it";
  EXPECT_TRUE(PrivilegeCards::HasMonthCard(PrivilegeCard::ShipVip)) << "the orders' VIP";
  EXPECT_FALSE(player.Sees("ShipVipView/BuyBtn"));

  player.Restart();
  player.WaitUntilQuiet();
  OpenView("ShipVipView");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("ShipVipView/BuyBtn")) << "the server's record of the card";
  const auto view = FindOpenView<ShipVipView>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Find<Text>("BuyText")->GetText(), "$4.99") << "the price is set all the same";
}

}  // namespace
}  // namespace thornvale
