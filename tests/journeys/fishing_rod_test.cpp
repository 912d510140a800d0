#include <string>

#include "modes/fishing/fishing_data_module.h"
#include "modes/fishing/views/fishing_qte.h"
#include "protos/fishing.h"
#include "sandbox/rules/assets.h"
#include "tests/support/fishing_cove.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using fishing_cove::FishHeld;
using fishing_cove::kCast;
using fishing_cove::kPull;
using fishing_cove::kRing;
using fishing_cove::kWorm;

// The rod's road: a cast with bait, the bite, the pull and the rings of the challenge.
class FishingRodJourney : public fishing_cove::CoveJourney {
 protected:
  void CastAndPull() {
    player.Tap(kCast);
    player.WaitFor(kPull, 10);
    player.Tap(kPull);
    player.WaitFor(kRing);
  }

  Handle<FishingQTE> Ring() { return player.Find(kRing)->Get<FishingQTE>(); }
  bool RingInPerfectBand() { return fishing_cove::RingInPerfectBand(player); }
};

// The fish book counts the fish held of the one chosen; before the first catch it names none.
TEST_F(FishingRodJourney, TheFishBookCountsTheHeldFishOfTheOneChosenOnly) {
  player.Tap("FishingView/CollectBtn");
  player.WaitFor("FishingAtlasView/NoFIshTip");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("FishingAtlasView/nameText"), "???");
  EXPECT_FALSE(player.SeesText("Held"));
  player.Back();
  player.WaitUntilGone("FishingAtlasView");

  fishing_cove::LandAFish(player);
  player.WaitUntilQuiet();
  player.Back();
  player.WaitUntilGone("FishingResultOneView");
  player.WaitUntilQuiet();
  player.Tap("FishingView/CollectBtn");
  player.WaitFor("FishingAtlasView/AllScroll/*[0]");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.SeesText("Held"));
  EXPECT_EQ(player.Reads("FishingAtlasView/countText"), "1");
}

TEST_F(FishingRodJourney, PerfectTapsOnTheRingLandTheFishThatTheServerGrants) {
  player.Shot("rod at rest");
  // A quick second tap while the cast is on its way sends nothing more.
  player.DoubleTap(kCast);
  player.WaitFor(kPull, 10);
  EXPECT_EQ(server.Count<protos::FishStart_C>(), 1);
  EXPECT_EQ(server.Stock(kWorm), 1);
  player.Shot("a bite");
  player.Tap(kPull);
  player.WaitFor(kRing);
  while (!player.Sees("FishingResultOneView/continueBtn")) {
    player.WaitUntil("the ring is on the target",
                     [&] { return player.Sees("FishingResultOneView") || RingInPerfectBand(); });
    if (player.Sees("FishingResultOneView")) break;
    if (Ring()->Data().springCount == 0) player.Shot("the ring on the target");
    player.Tap(kRing);
    player.Wait(0.1);
  }
  EXPECT_EQ(server.Only<protos::FishEnd_C>()->isSuccess, true);
  EXPECT_EQ(FishHeld(server), 1);
  player.WaitFor("FishingResultOneView/continueBtn");
  player.WaitUntilQuiet();
  player.Wait(2.5);
  player.Shot("the catch");
  EXPECT_EQ(player.Reads("FishingResultOneView/newGet/Text"), "New!");
  player.Tap("FishingResultOneView/continueBtn");
  player.WaitUntilGone("FishingResultOneView");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees(kCast));
  EXPECT_FALSE(player.Sees(kRing));
  EXPECT_TRUE(player.Sees("FishingView/ProgressRoot"));
}

// A bite is lost when every ring is let go, and when it is not pulled at all.
TEST_F(FishingRodJourney, AFishGetsAwayWhenTheRingsAreMissedOrTheBiteIsLeft) {
  CastAndPull();
  player.Shot("the challenge");
  // The score card takes the reward bar's place, which would peek out below it.
  EXPECT_FALSE(player.Sees("FishingView/ProgressRoot"));
  EXPECT_EQ(player.Reads("FishingView/QTE/Score/CountText"), "Tries:5");
  player.WaitUntil("the fish got away", [&] { return player.SeesText("The fish got away!"); });
  EXPECT_EQ(server.Only<protos::FishEnd_C>()->isSuccess, false);

  player.WaitUntilQuiet();
  player.Tap(kCast);
  player.WaitFor(kPull, 10);
  player.WaitUntilGone(kPull, 10);
  player.WaitUntil("the second fish got away",
                   [&] { return server.Count<protos::FishEnd_C>() == 2; });
  EXPECT_EQ(server.All<protos::FishEnd_C>().back()->isSuccess, false);
  player.WaitUntil("the player is told", [&] { return player.SeesText("The fish got away!"); });
  player.Shot("the bite left");
  EXPECT_EQ(FishHeld(server), 0);
  EXPECT_EQ(server.Stock(kWorm), 0);
}

TEST_F(FishingRodJourney, WithoutBaitTheCastSendsNothing) {
  server.Set(sandbox::Items(kWorm, 0));
  player.Sync();
  player.Tap(kCast);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::FishStart_C>(), 0);
  EXPECT_TRUE(player.Sees(kCast));
}

// Back closes the cove in the middle of a bite, which then comes to nothing; the next visit
// starts at rest and casts again.
TEST_F(FishingRodJourney, BackDuringTheChallengeClosesTheCoveAndTheNextCastStartsAfresh) {
  CastAndPull();
  player.Back();
  player.WaitUntilGone("FishingView");
  player.Wait(10);
  EXPECT_EQ(server.Count<protos::FishEnd_C>(), 0);

  player.Tap("FeaturesView/FishingBtn/mainBtn");
  player.WaitFor(kCast);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kRing));
  EXPECT_FALSE(player.Sees(kPull));
  player.Tap(kCast);
  player.WaitFor(kPull, 10);
  EXPECT_EQ(server.Count<protos::FishStart_C>(), 2);
  EXPECT_EQ(server.Stock(kWorm), 0);
}

// Once the rings are won, closing the cove while the rod is still pulled in keeps the fish.
TEST_F(FishingRodJourney, BackWhileTheRodComesInAfterTheRingsStillLandsTheFish) {
  CastAndPull();
  while (player.Sees(kRing)) {
    player.WaitUntil("the ring is on the target or the rings are over",
                     [&] { return !player.Sees(kRing) || RingInPerfectBand(); });
    if (!player.Sees(kRing)) break;
    player.Tap(kRing);
    player.Wait(0.1);
  }
  player.Back();
  player.WaitUntilGone("FishingView");
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::FishEnd_C>(), 1);
  EXPECT_TRUE(server.Only<protos::FishEnd_C>()->isSuccess);
  EXPECT_EQ(FishHeld(server), 1);
}

}  // namespace
}  // namespace thornvale
