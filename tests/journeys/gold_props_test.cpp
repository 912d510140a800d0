/*
 * Takes one player through two shortages of the same prop. The first brings up the gift view,
 * which is closed, opened again from the main screen and paid for; the second, larger one must
 * then bring up a dearer pack. The halves share the player and the server's stock, so the second
 * depends on the purchase made in the first.
 */
#include "engine/widgets/canvas.h"
#include "protos/purchase.h"
#include "protos/shop.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"
#include "ui/common/tip.h"

namespace thornvale {
namespace {

constexpr char kGift[] = "GoldPropsGiftView";
constexpr int kGoldBrick = 5124006;
constexpr int kSmallPack = 3;

std::string Gift(const std::string& path) { return std::string(kGift) + "/" + path; }

using GoldPropsJourney = Journey;

TEST_F(GoldPropsJourney, AShortPropOffersTheCheapestPackFirstAndAfterAPurchaseTheOneThatCovers) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  Tip::ItemNotEnough(kGoldBrick, 2);
  player.WaitFor(kGift);
  player.WaitUntilQuiet();
  player.Shot("gold props");
  EXPECT_EQ(server.Only<protos::TriggerGoldItem_C>()->shopId, 1401);
  EXPECT_EQ(player.Reads(Gift("BuyBtn/Text")), "$0.99");
  EXPECT_EQ(player.Reads(Gift("discountRoot/discountText")), "40%");
  EXPECT_EQ(player.Reads(Gift("Items/discount/num")), "3");
  const auto place = [&](const char* label) {
    return ScreenRect(player.Find(Gift(std::string("Items/discount/") + label)));
  };
  EXPECT_TRUE(place("num").Overlaps(place("num_di"))) << "the count shows once, on its shadow";
  EXPECT_TRUE(player.Sees(Gift("Items/Image_chain")));
  EXPECT_TRUE(player.Sees(Gift("Items/Timer")));

  // The offer waits in the column under the head while it runs.
  player.Tap(Gift("CloseBtn"));
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("hud_main/goldPropGift"));
  player.Tap("hud_main/goldPropGift/bg");
  player.WaitFor(kGift);
  // Read just before paying, so the check after it measures this purchase alone.
  const int bricks = server.Stock(kGoldBrick);
  player.Tap(Gift("BuyBtn"));
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Stock(kGoldBrick), bricks + kSmallPack);
  EXPECT_FALSE(player.Sees("hud_main/goldPropGift"));

  // Within three days of a purchase the smallest pack that covers the lack is offered.
  Tip::ItemNotEnough(kGoldBrick, bricks + kSmallPack + 5);
  player.WaitFor(kGift);
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads(Gift("BuyBtn/Text")), "$2.99");
  EXPECT_TRUE(player.Sees(Gift("Items/Image_chain")));
}

}  // namespace
}  // namespace thornvale
