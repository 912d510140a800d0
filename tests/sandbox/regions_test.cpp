#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "protos/building.h"
#include "protos/instance.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kTree = 860001;  // Takes 3 energy for 12 coins and 2 experience.
constexpr int kBoulder = 860007;
constexpr std::pair kWestBoulder{31, 150};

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

// What a bush gives while the warehouse is full goes into a basket beside it, which a second pick
// fills further; the basket gives it all up once the warehouse has room for it, and not before.
TEST_F(RegionsSandbox, GoodsWithoutRoomWaitInABasketBesideTheBushUntilThereIsRoom) {
  constexpr int kStrawberryBush = 860010;
  constexpr int kStrawberry = 1005;
  constexpr int kBasket = 860020;
  constexpr int kFull = 500;
  constexpr int kWestRegion = 10003;  // The bushes' region, opened once its boulder is gone.
  protos::BuildingUnLock_C pick;
  server.Arrange(client.uid, [&](Player& player) {
    for (const Building& boulder : BuildingsOfKind(player, kBoulder)) {
      if (boulder->x == kWestBoulder.first && boulder->y == kWestBoulder.second)
        RemoveBuilding(player, boulder->sid);
    }
  });
  protos::UpdateRuinsTile_C open;
  open.cid = {kWestRegion};
  ASSERT_EQ(client.Ask(open)->state, 0);
  server.Arrange(client.uid, [&](Player& player) {
    SetHeld(player, Items(kStrawberry, kFull));
    const Building bush = BuildingsOfKind(player, kStrawberryBush).front();
    pick.sid = bush->sid;
    pick.cid = bush->cid;
    pick.x = bush->x;
    pick.y = bush->y;
  });
  for (const bool isNew : {true, false}) {
    const auto response = client.Ask(pick);
    ASSERT_EQ(response->state, 0);
    const auto picked = ReplyOf<protos::BuildingUnLock_S>(response);
    ASSERT_EQ(picked->dropContainAssets.size(), 1);
    const auto& kept = *picked->dropContainAssets.front();
    EXPECT_EQ(kept.isNewCreate, isNew);
    EXPECT_EQ(std::pair(kept.asset->AssetsCid, kept.asset->AssetsNum), std::pair(kStrawberry, 1));
    EXPECT_LE(std::max(std::abs(kept.cellPos->x - pick.x), std::abs(kept.cellPos->y - pick.y)), 1);
    EXPECT_TRUE(std::ranges::none_of(
        picked->dropFlyAssets, [](const auto& gain) { return gain->AssetsCid == kStrawberry; }));
    ASSERT_EQ(response->updates->wareHouseFullBuilding.size(), 1);
    EXPECT_EQ(response->updates->wareHouseFullBuilding.front()->assets.front()->AssetsNum,
              isNew ? 1 : 2);
  }
  protos::BuildingUnLock_C empty;
  server.Arrange(client.uid, [&](Player& player) {
    const std::vector<Building> baskets = BuildingsOfKind(player, kBasket);
    ASSERT_EQ(baskets.size(), 1);
    empty.sid = baskets.front()->sid;
    empty.cid = kBasket;
  });
  EXPECT_EQ(client.Ask(empty)->state, kWarehouseFull);

  server.Arrange(client.uid, [](Player& player) { SetHeld(player, Items(kStrawberry, 0)); });
  const auto response = client.Ask(empty);
  ASSERT_EQ(response->state, 0);
  const auto emptied = ReplyOf<protos::BuildingUnLock_S>(response);
  ASSERT_EQ(emptied->dropFlyAssets.size(), 1);
  EXPECT_EQ(emptied->dropFlyAssets.front()->AssetsNum, 2);
  EXPECT_EQ(Look([](Player& player) { return Stock(player, kStrawberry); }), 2);
  EXPECT_TRUE(Look([](Player& player) { return BuildingsOfKind(player, kBasket).empty(); }));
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
