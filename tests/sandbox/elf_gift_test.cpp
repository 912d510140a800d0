/*
 * Checks the elf gift activity in its two forms, chosen by the run's giftGroupId: a level track
 * climbed with stars, and a run of wishes that puts a building on the home island. Runs are
 * arranged on the server, then claims and logins go through the client, and the outcome is read
 * from the player's stock, balance and buildings. The building follows the run only at a login, so
 * those tests log in again after each change.
 */
#include "sandbox/elf_gift.h"

#include <gtest/gtest.h>

#include "protos/elf_gift.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "tests/support/running_activity.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kElfGift = 40;
constexpr int kStars = 43040011;
constexpr int kWheat = 1001;
constexpr int kWishBuilding = 835101;

class ElfGiftSandbox : public ::testing::Test, protected WiredSandbox {
 protected:
  // A run of the elf gift activity with the group of that level track or of those wishes.
  void RunGroup(int group) {
    server.Arrange(client.uid, [group](Player& player) {
      const auto run = thornvale::RunAlone(player, kElfGift, 4002);
      run->giftGroupId = group;
      // Names the asset that the run's ways of earning pay out, the one the track test reads back
      // as its score.
      run->scoreID = kStars;
      run->termIds = "4000211|4000212";
    });
  }
  // Stars are kept in stock but coins in the balance, so the caller must say which to read; a
  // currency looked up without the flag is sought in the wrong place.
  int Held(int cid, bool currency = false) {
    int held = 0;
    server.Inspect(client.uid, [&](Player& player) {
      held = currency ? Balance(player, cid) : Stock(player, cid);
    });
    return held;
  }
  void SpendEnergy(int energy) {
    server.Arrange(client.uid, [energy](Player& player) {
      Grant(player, Energy(energy));
      Pay(player, Energy(energy));
    });
  }
};

// Energy and wheat earn stars by the run's ways; a level passed pays once, and the genie's
// collection of its pool is not asked for.
TEST_F(ElfGiftSandbox, StarsClimbTheTrackAndEachPassedLevelPaysOnce) {
  client.LogIn();
  RunGroup(400002);
  SpendEnergy(90);
  for (int crop = 0; crop < 5; ++crop)
    server.Arrange(client.uid, [](Player& player) { player.Raise(CropPlanted{kWheat}); });
  EXPECT_EQ(Held(kStars), 110);
  // Taken before the first claim, so the checks compare gains and not totals: 200 for the first
  // level, then 100 more for the second makes 300.
  const int coins = Held(kCoins, true);
  EXPECT_EQ(client.Ask(protos::TryGetElvesGiftReward_C{})->state, 0);
  EXPECT_EQ(Held(kCoins, true), coins + 200) << "the first level's coins";
  // The request names no level, and one with nothing left to pay still answers 0, so only the
  // coins show that the level was not paid twice.
  EXPECT_EQ(client.Ask(protos::TryGetElvesGiftReward_C{})->state, 0);
  EXPECT_EQ(Held(kCoins, true), coins + 200) << "paid once";
  SpendEnergy(190);
  EXPECT_EQ(client.Ask(protos::TryGetElvesGiftReward_C{})->state, 0);
  EXPECT_EQ(Held(kCoins, true), coins + 300) << "the second level's coins";
}

// Only a run of wishes raises the genie's building; the elves' gift earns no wish energy.
TEST(WishBuildingSandbox, OnlyARunOfWishesRaisesIt) {
  for (const auto [group, raised] : {std::pair{400001, true}, std::pair{400002, false}}) {
    // A new sandbox for each group keeps the building raised for the first from being found in the
    // second.
    WiredSandbox wired;
    auto& [server, client] = wired;
    client.LogIn();
    server.Arrange(client.uid, [group](Player& player) {
      thornvale::RunAlone(player, kElfGift, 4002)->giftGroupId = group;
    });
    client.LogIn();
    bool built = false;
    server.Inspect(client.uid, [&](Player& player) {
      built = !IslandBuildingsOfKind(player, kHomeIsland, kWishBuilding).empty();
    });
    EXPECT_EQ(built, raised) << "group " << group;
  }
}

// Follows one player through a run, its end and another run, with a login after each step to let
// the building catch up.
TEST(WishBuildingSandbox, ComesDownAtTheFirstLoginAfterItsRunAndUpAgainWithTheNext) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  const auto standing = [&] {
    bool built = false;
    server.Inspect(client.uid, [&](Player& player) {
      built = !IslandBuildingsOfKind(player, kHomeIsland, kWishBuilding).empty();
    });
    return built;
  };
  const auto runWishes = [&] {
    server.Arrange(client.uid, [](Player& player) {
      thornvale::RunAlone(player, kElfGift, 4002)->giftGroupId = 400001;
    });
  };
  runWishes();
  client.LogIn();
  ASSERT_TRUE(standing());
  server.Arrange(client.uid, [](Player& player) {
    // The ended run stays in the list with its end a millisecond in the past, so the login must
    // judge it by time and not by its absence.
    for (const auto& run : player.Part<ActivitySchedule>().announced)
      run->endTime = player.Now() - 1;
  });
  client.LogIn();
  EXPECT_FALSE(standing()) << "a wish building outside a run opens wishes that are all refused";
  runWishes();
  client.LogIn();
  EXPECT_TRUE(standing());
}

}  // namespace
}  // namespace sandbox
