#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kDiscountAsset = 7;
constexpr int kEnergyDiscount = 8001;
constexpr int kFarmBuff = 10101;
constexpr char kColumn[] = "hud_main/left_extend";
constexpr char kEnergyIcon[] = "hud_main/expendDiscount";
constexpr char kFarmIcon[] = "hud_main/ExpendDiscountOrderBuffIcon";

class LeftColumnJourney : public Journey {
 protected:
  void CloseDiscounts() {
    player.Tap("ExpendDiscountView/close");
    player.WaitUntilGone("ExpendDiscountView");
  }
  void Grant(int discount, int minutes) {
    server.Give({kDiscountAsset, discount, minutes});
    player.Sync();
    player.WaitUntilQuiet();
    // A granted discount announces itself first.
    if (player.Sees("ExpendDiscountView")) CloseDiscounts();
  }
};

TEST_F(LeftColumnJourney, ADiscountCountsDownUnderTheHeadAndItsTapOpensItSelected) {
  player.EnterIsland();
  Grant(kEnergyDiscount, 2);
  Grant(kFarmBuff, 1);
  player.Wait(0.5);
  player.Shot("discounts in the column");
  EXPECT_TRUE(player.Sees(kEnergyIcon));
  EXPECT_TRUE(player.Sees(kFarmIcon));
  EXPECT_FALSE(player.Reads(std::string(kEnergyIcon) + "/Text").empty());

  player.Tap(std::string(kEnergyIcon) + "/bg");
  player.WaitFor("ExpendDiscountView");
  player.Wait(0.3);
  EXPECT_TRUE(player.SeesText("Cheaper energy"));
  CloseDiscounts();

  player.Wait(65);
  EXPECT_FALSE(player.Sees(kFarmIcon));
  EXPECT_TRUE(player.Sees(kEnergyIcon));
  player.Wait(60);
  EXPECT_FALSE(player.Sees(kEnergyIcon));
  EXPECT_TRUE(player.Sees(kColumn));
}

}  // namespace
}  // namespace thornvale
