#include "protos/building.h"
#include "tests/support/journey.h"
#include "tests/support/willow_isle.h"

namespace thornvale {
namespace {

constexpr Vec2i kTreeWithAGift{26, 148};
constexpr int kGiftCoins = 30;
constexpr int kGiftDiamonds = 1;

using HiddenGiftJourney = Journey;

// A tap on Willow Isle's tree by the west shore finds the gift hidden there, once; the sparkle
// plays over it.
TEST_F(HiddenGiftJourney, TheTreeOnWillowIsleHoldsAGiftThatIsFoundOnce) {
  willow_isle::SailThere(player, server, 3);
  const int coins = server.Coins();
  const int diamonds = server.Diamonds();
  player.Tap(kTreeWithAGift);
  player.WaitUntilQuiet();
  player.Wait(0.5);
  player.Shot("the gift found");
  EXPECT_EQ(server.Count<protos::TryGetDressGift_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + kGiftCoins);
  EXPECT_EQ(server.Diamonds(), diamonds + kGiftDiamonds);

  player.Wait(3);
  player.Tap(kTreeWithAGift);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryGetDressGift_C>(), 2);
  EXPECT_EQ(server.Coins(), coins + kGiftCoins) << "found before";
}

}  // namespace
}  // namespace thornvale
