#include <gtest/gtest.h>

#include "protos/building.h"
#include "protos/instance.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kTree = 860001;  // Takes 3 energy for 12 coins and 2 experience.

class RegionsSandbox : public testing::Test, protected WiredSandbox {
 protected:
  void SetUp() override {
    client.LogIn();
    server.Arrange(client.uid, [&](Player& player) {
      SetHeld(player, Energy(50));
      SetHeld(player, Coins(0));
      tree = BuildingsOfKind(player, kTree).front()->sid;
    });
  }

  std::pair<int, int> EnergyAndCoins() {
    return Look([](Player& player) {
      return std::pair{Balance(player, kEnergy), Balance(player, kCoins)};
    });
  }

  std::string tree;
};

// A clearing is paid and rewarded as many times as the energy multiple that it is asked with, which
// must be one of the multiple's gears.
TEST_F(RegionsSandbox, AClearingIsPaidAndRewardedByItsMultiple) {
  struct Case {
    int multiple;
    int state;
    std::pair<int, int> held;
  };
  for (const Case& test : {Case{0, 0, {47, 12}}, Case{1, 0, {47, 12}}, Case{3, 0, {41, 36}},
                           Case{4, kBadRequest, {50, 0}}}) {
    SetUp();
    protos::BuildingUnLock_C unlock;
    unlock.sid = tree;
    unlock.cid = kTree;
    unlock.multiple = test.multiple;
    EXPECT_EQ(client.Ask(unlock)->state, test.state) << "x" << test.multiple;
    EXPECT_EQ(EnergyAndCoins(), test.held) << "x" << test.multiple;
  }
}

// A strawberry bush is picked a level at a time and stays, refused once it is bare.
TEST_F(RegionsSandbox, ABushCollectedLevelByLevelStaysUntilItsLastLevel) {
  constexpr int kStrawberryBush = 860010;  // Picked at levels 1 and 2; bare at 3.
  const std::string bush =
      Look([](Player& player) { return BuildingsOfKind(player, kStrawberryBush).front()->sid; });
  protos::BuildingUnLock_C unlock;
  unlock.sid = bush;
  unlock.cid = kStrawberryBush;
  for (const int level : {2, 3}) {
    const auto reply = client.Ask(unlock);
    ASSERT_EQ(reply->state, 0);
    EXPECT_EQ(Look([&](Player& player) { return FindBuilding(player, bush)->level; }), level);
    ASSERT_TRUE(reply->updates);
    ASSERT_EQ(reply->updates->building.size(), 1);
    EXPECT_EQ(reply->updates->building.front()->level, level);
  }
  const int energy = EnergyAndCoins().first;
  EXPECT_EQ(client.Ask(unlock)->state, kBadRequest);
  EXPECT_EQ(EnergyAndCoins().first, energy);
  EXPECT_TRUE(Look([&](Player& player) { return bool(FindBuilding(player, bush)); }));
}

// The developer panel's force-unlock opens a closed region of the home island at once, for a
// developer only, and refuses an id that names no region there.
TEST_F(RegionsSandbox, TheDevelopersForceUnlockOpensTheRegion) {
  protos::TryForceUnlockRegion_C unlock;
  unlock.regionId = 10003;
  EXPECT_EQ(client.Ask(unlock)->state, kLocked);

  server.developers.insert(client.uid);
  for (const int missing : {0, 424242}) {
    unlock.regionId = missing;
    EXPECT_EQ(client.Ask(unlock)->state, kNotFound) << missing;
  }
  unlock.regionId = 10003;
  const auto opened = client.Ask(unlock);
  ASSERT_EQ(opened->state, 0);
  ASSERT_TRUE(opened->updates && opened->updates->unlockTile);
  EXPECT_EQ(opened->updates->unlockTile->cids, std::vector<int>{10003});
}

}  // namespace
}  // namespace sandbox
