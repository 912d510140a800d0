#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using HudJourney = Journey;

TEST_F(HudJourney, TheTopBarShowsTheServersBalances) {
  server.Set(sandbox::Coins(1234));
  server.Set(sandbox::Diamonds(56));
  player.EnterIsland();
  player.Shot("top bar");

  EXPECT_EQ(player.Reads("hud_main/CoText"), "1234");
  EXPECT_EQ(player.Reads("hud_main/DiText"), "56");
}

}  // namespace
}  // namespace thornvale
