#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kPlank = 1503;
constexpr int kCorn = 1002;
constexpr int kWheat = 1001;
// The warehouse can be raised a level with what the barn holds.
constexpr char kUpgradeArrow[] = "Pend/*/arrowIcon";
// The cabin has the food that it asks for.
constexpr char kFoodAtHand[] = "[FeedOrder]/enoughIcon";
constexpr char kBarnFull[] = "FeaturesView/WareHouseBtn/Red_Node__/Full";

using RedTipJourney = Journey;

TEST_F(RedTipJourney, BubblesAndRedDotsComeAndGoWithTheStock) {
  player.EnterIsland();
  const int planks = server.Stock(kPlank);
  EXPECT_TRUE(player.Sees(kUpgradeArrow));
  EXPECT_FALSE(player.Sees(kFoodAtHand));
  EXPECT_FALSE(player.Sees(kBarnFull));

  server.Set(sandbox::Items(kPlank, 0));
  server.Give(sandbox::Items(kCorn, 2));
  server.Give(sandbox::Items(kWheat, 50));
  player.Sync();
  player.Wait(1);
  player.Shot("no planks, corn and a full barn");
  EXPECT_FALSE(player.Sees(kUpgradeArrow));
  EXPECT_TRUE(player.Sees(kFoodAtHand));
  EXPECT_EQ(player.Reads("[FeedOrder]/ItemText"), "<color=#96ff00>2</color>/2");
  EXPECT_TRUE(player.Sees(kBarnFull));

  server.Set(sandbox::Items(kPlank, planks));
  server.Set(sandbox::Items(kCorn, 0));
  server.Set(sandbox::Items(kWheat, 0));
  player.Sync();
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kUpgradeArrow));
  EXPECT_FALSE(player.Sees(kFoodAtHand));
  EXPECT_FALSE(player.Sees(kBarnFull));
}

}  // namespace
}  // namespace thornvale
