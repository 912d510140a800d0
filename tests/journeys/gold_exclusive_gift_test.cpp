/*
 * Checks the strip's icon for one activity both with that activity arranged and without it, and
 * follows a tap on the icon to the bag's view in the hub.
 */
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr char kIcon[] = "HudGiftAndActivityView/GoldExclusiveGiftBtn";
constexpr int kGoldExclusive = 56;
constexpr int kBatch = 5601;

using GoldExclusiveGiftJourney = Journey;

// The login greets the player with the bag first; once that is closed, the strip opens it again.
TEST_F(GoldExclusiveGiftJourney, TheStripsIconShowsWhileTheBagIsOnSaleAndOpensItInTheHub) {
  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, kGoldExclusive, kBatch); });
  server.SetLevel(5);
  player.EnterIsland();
  // A bag left open from the login would satisfy the wait below without the icon having opened
  // anything.
  CloseTheLoginPopups(player);
  ASSERT_TRUE(player.Sees(kIcon));
  EXPECT_TRUE(player.Sees(std::string(kIcon) + "/GoldExclusiveTimePill"));
  player.Tap(kIcon);
  player.WaitFor("ActivityGiftBagBeanView");
  player.Shot("gold exclusive gift from the strip");
  EXPECT_TRUE(player.Sees("OperatingCenterView"));
}

TEST_F(GoldExclusiveGiftJourney, WithoutItsActivityTheIconStaysHidden) {
  server.SetLevel(5);
  player.EnterIsland();
  // Absence is judged only once the island has settled, since an icon that came late would slip
  // past an earlier check.
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kIcon));
}

}  // namespace
}  // namespace thornvale
