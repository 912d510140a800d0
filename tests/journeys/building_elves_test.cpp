#include "tests/support/journey.h"

namespace thornvale {
namespace {

using BuildingElvesJourney = Journey;

// The miller stands at the feed mill and says one of his lines now and then, each for 4 seconds.
TEST_F(BuildingElvesJourney, TheMillerSpeaksNowAndThen) {
  player.EnterIsland();
  EXPECT_EQ(player.Count("BuildingElf"), 1);
  const auto saying = [this] {
    return player.SeesText("Fresh feed, fresh from the stones!") ||
           player.SeesText("Round and round the sails go.") ||
           player.SeesText("Bring me grain and I will grind it.");
  };
  player.WaitUntil("a line", saying, 20);
  player.Shot("the miller speaks");
  player.Wait(4.5);
  EXPECT_FALSE(saying());
  player.WaitUntil("the next line", saying, 20);
}

}  // namespace
}  // namespace thornvale
