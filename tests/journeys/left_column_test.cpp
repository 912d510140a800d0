/*
 * Follows timed discounts from the server's grant to what the player sees: icons in the left
 * column and signs over buildings. Each test enters the island before it grants anything, because
 * a grant is synced to the running client. One test lets two discounts run out; the other compares
 * the signs at a feed mill and a plot.
 */
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kDiscountAsset = 7;
constexpr int kEnergyDiscount = 8001;
constexpr int kFarmBuff = 10101;
constexpr int kDiamondDiscount = 2001;
constexpr char kColumn[] = "hud_main/left_extend";
constexpr char kEnergyIcon[] = "hud_main/expendDiscount";
constexpr char kFarmIcon[] = "hud_main/ExpendDiscountOrderBuffIcon";

class LeftColumnJourney : public Journey {
 protected:
  void CloseDiscounts() {
    player.Tap("ExpendDiscountView/close");
    player.WaitUntilGone("ExpendDiscountView");
  }
  // The wait comes before the look for the window, so that an announcement still on its way is not
  // missed and left open over the column.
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

  // The farm buff lasts 1 minute and the energy discount 2. After these 65 seconds the first is
  // over and the second has under 55 seconds left, which the next 60 use up.
  player.Wait(65);
  EXPECT_FALSE(player.Sees(kFarmIcon));
  EXPECT_TRUE(player.Sees(kEnergyIcon));
  player.Wait(60);
  EXPECT_FALSE(player.Sees(kEnergyIcon));
  EXPECT_TRUE(player.Sees(kColumn));
}

// Lower diamond prices sparkle over the workshops and the plots, and faster crops over the plots
// alone, each with its own sign.
TEST_F(LeftColumnJourney, ADiscountSparklesOverTheBuildingsWhoseWorkItHelps) {
  // The cell must hold a building. A missing sign and a hidden one both give false.
  const auto sparkles = [](Vec2i cell, const char* kind) {
    const auto building = BuildingUtils::GetBuildingGoByCellPos(Vec3i(cell, 0));
    const auto sign = building->Find(std::string("DiamondBuffEffect/") + kind);
    return sign && sign->ActiveInTree();
  };
  player.EnterIsland();
  // Looked at before any grant, so the same sign seen later on this plot comes with the discounts.
  EXPECT_FALSE(sparkles(island::kPlotA, "diamondBuff"));
  Grant(kFarmBuff, 30);
  Grant(kDiamondDiscount, 30);
  EXPECT_TRUE(sparkles(island::kFeedMill, "diamondBuff"));
  EXPECT_FALSE(sparkles(island::kFeedMill, "timeBuff"));
  EXPECT_TRUE(sparkles(island::kPlotA, "diamondBuff"));
  EXPECT_TRUE(sparkles(island::kPlotA, "timeBuff"));
  EXPECT_FALSE(sparkles(island::kPlotA, "scoreBuff"));
  player.Wait(2);
  player.Shot("sparkles over the plots");
}

}  // namespace
}  // namespace thornvale
