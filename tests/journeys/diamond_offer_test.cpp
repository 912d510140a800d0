/*
 * Drives the offer popup that follows a drop in diamonds, from its purchase through to the limits
 * on its return. Each test enters the island first, then lowers the balance through Spend and
 * watches for the popup.
 */
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr char kOffer[] = "MainDmView";
constexpr char kConfirm[] = "MainDmConfirmView";
constexpr double kCoolDownSeconds = 600;

class DiamondOfferJourney : public Journey {
 protected:
  // Leaves the player with fewer diamonds, as a spend would.
  void Spend(int diamonds) {
    server.Set(sandbox::Diamonds(server.Diamonds() - diamonds));
    player.Sync();
    player.Step();
  }
  // Looks at once, then lets a popup that was seen run out, so the next check can't mistake it for
  // a new one.
  bool Offered() {
    const bool seen = player.Sees(kOffer);
    if (seen) player.WaitUntilGone(kOffer, 12);
    return seen;
  }
};

TEST_F(DiamondOfferJourney, ASpendOffersDiamondsThatTheStoreSells) {
  player.EnterIsland();
  const int diamonds = server.Diamonds();
  Spend(10);
  player.WaitFor(kOffer);
  // It stays for ten seconds, long enough to be reached.
  player.Wait(8);
  ASSERT_TRUE(player.Sees(kOffer));
  player.OpenBy(std::string(kOffer) + "/Btn", kConfirm);
  player.Shot("diamond-offer-confirm");
  EXPECT_TRUE(player.SeesText("200"));
  EXPECT_TRUE(player.SeesText("40%"));
  EXPECT_TRUE(player.SeesText("$2.99"));

  player.Tap(std::string(kConfirm) + "/BuyBtn");
  PayAndCloseTheRewards(player);
  // Starting from 500 diamonds, the balance would be 500 - 10 + 200 = 690.
  EXPECT_EQ(server.Diamonds(), diamonds - 10 + 200);
  EXPECT_FALSE(player.Sees(kOffer));
}

TEST_F(DiamondOfferJourney, TheOfferKeepsItsCoolDownAndItsDailyCountAcrossARestart) {
  player.EnterIsland();
  Spend(1);
  EXPECT_TRUE(Offered());
  Spend(1);
  EXPECT_FALSE(Offered());

  player.Wait(kCoolDownSeconds);
  Spend(1);
  EXPECT_TRUE(Offered());

  // The cool-down passes again during the restart, so only the daily count, with two offers
  // already shown, can hold this one back.
  player.Restart(kCoolDownSeconds);
  player.EnterIsland();
  Spend(1);
  EXPECT_FALSE(Offered());
}

}  // namespace
}  // namespace thornvale
