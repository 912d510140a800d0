#include "characters/elves_mutual.h"
#include "core/game.h"
#include "core/time_util.h"
#include "protos/elves.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kHelpLevel = 4;  // The level at which the elves begin to ask.
constexpr int kRewardCoins = 40;
constexpr int kCoolDown = 300;  // At the level after it.
constexpr int kDairy = 809101;

class ElvesMutualJourney : public Journey {
 protected:
  static int Standing() {
    return static_cast<int>(Injected<IElvesMutualImp>()->BuildMutual.size());
  }
};

TEST_F(ElvesMutualJourney, AnElfAsksAtAFactoryAndATapCompletesItForItsReward) {
  server.SetLevel(kHelpLevel);
  player.EnterIsland();
  player.WaitFor("HintObj");
  EXPECT_EQ(Standing(), 1);
  player.Shot("an elf asks for help");
  const int coins = server.Coins();

  player.Tap("HintObj");
  player.WaitFor("ContentTxt");
  player.Shot("the elf's words");
  EXPECT_EQ(server.Count<protos::TryCompletedMutual_C>(), 0);
  player.Wait(3.5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryCompletedMutual_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + kRewardCoins);
  EXPECT_EQ(Standing(), 0);
  EXPECT_FALSE(player.Sees("HintObj"));
}

// The elves ask in the era that opens them, as the client counts it, whatever the level of
// experience.
TEST_F(ElvesMutualJourney, AnElfOfTheErasLevelIsHelpedAtALowerLevelOfExperience) {
  server.SetLevel(kHelpLevel);
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).level = kHelpLevel - 2; });
  player.EnterIsland();
  player.WaitFor("HintObj");
  const int coins = server.Coins();
  player.Tap("HintObj");
  player.Wait(3.5);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryCompletedMutual_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + kRewardCoins);
}

// The requests that stood when the game closed stand again, once each, and the cool-down goes on
// from where it was: the second comes a cool-down after the first, though the game was closed.
TEST_F(ElvesMutualJourney, StandingRequestsAndTheCoolDownOutlastARestart) {
  server.SetLevel(kHelpLevel + 1);
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::AddBuilding(farmer, kDairy, island::kMeadow.x, island::kMeadow.y);
  });
  player.EnterIsland();
  player.WaitUntil("a request", [] { return Standing() == 1; }, kCoolDown + 10);
  const int64_t first = TimeUtil::GetNowTimeStamp();
  player.Wait(100);
  player.Restart(100);
  player.WaitFor("HintObj");
  EXPECT_EQ(Standing(), 1);
  EXPECT_EQ(player.Count("HintObj"), 1);

  player.WaitUntil("a second request", [] { return Standing() == 2; }, kCoolDown);
  EXPECT_NEAR(TimeUtil::GetNowTimeStamp() - first, kCoolDown, 2);
  player.Restart();
  player.WaitFor("HintObj");
  EXPECT_EQ(Standing(), 2);
  EXPECT_EQ(player.Count("HintObj"), 2);
}

}  // namespace
}  // namespace thornvale
