#include <array>
#include <stdexcept>

#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "buildings/warehouse_full_building_data_module.h"
#include "core/game.h"
#include "engine/anim/skeleton.h"
#include "protos/building.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/regions/farm_net_helper.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kBush = 860010;
constexpr int kStrawberry = 1005;
constexpr int kBoulder = 860007;
constexpr int kWestRegion = 10003;
// The three bushes of the patch, in the west region behind its boulder.
constexpr std::array<Vec2i, 3> kBushes{Vec2i{34, 155}, Vec2i{37, 157}, Vec2i{37, 159}};
constexpr Vec2i kGrassBeside{35, 157};

// The strawberry patch of the home island: its bushes are picked a handful at a time and stay,
// and the patch rests bare together once the last of them is picked.
class StrawberryPatchJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
    OpenTheWest();
  }

  void OpenTheWest() {
    server.Arrange([](sandbox::Player& farmer) {
      for (const auto& boulder : sandbox::BuildingsOfKind(farmer, kBoulder)) {
        if (boulder->x == island::kWestBoulder.x && boulder->y == island::kWestBoulder.y)
          sandbox::RemoveBuilding(farmer, boulder->sid);
      }
    });
    FarmNetHelper::RemoveRuinsTile(kWestRegion, {}, nullptr);
    player.WaitUntilQuiet();
    LookAtThePatch();
  }

  // The camera goes to the patch as it does to a building that the game points at.
  void LookAtThePatch() {
    BuildingManager::CameraToBuilding({kBushes[1].x, kBushes[1].y, 0}, kBush);
    player.Wait(2);
  }

  static std::string PoseOf(Vec2i bush) {
    const Handle<BuildingEvent> building = World::Current()->GetBuildingEvent({bush.x, bush.y, 0});
    return building->Figure()->AnimationName();
  }

  std::array<std::string, 3> Poses() const {
    return {PoseOf(kBushes[0]), PoseOf(kBushes[1]), PoseOf(kBushes[2])};
  }

  static sandbox::Building BushAt(sandbox::Player& farmer, Vec2i bush) {
    for (const auto& building : sandbox::BuildingsOfKind(farmer, kBush)) {
      if (building->x == bush.x && building->y == bush.y) return building;
    }
    throw std::runtime_error("no bush there");
  }

  int LevelOf(Vec2i bush) {
    return server.Look([bush](sandbox::Player& farmer) { return BushAt(farmer, bush)->level; });
  }

  // The island shown again from the server's records, as at a new launch.
  void ShowAgain() {
    player.Quit();
    player.Launch();
    player.EnterIsland();
    LookAtThePatch();
  }

  // A picked bush offers the one beside it at once; a tap on open ground sets that offer aside.
  void SetOfferAside() {
    if (!player.Sees("BuildingUnLockTag")) return;
    player.Tap(kGrassBeside);
    player.WaitUntilGone("BuildingUnLockTag");
  }

  void Pick(Vec2i bush) {
    SetOfferAside();
    player.Tap(bush);
    player.WaitFor("BuildingUnLockTag");
    player.Tap("BuildingUnLockTag/repair");
    player.Wait(3);
    player.WaitUntilQuiet();
  }
};

TEST_F(StrawberryPatchJourney, EachBushIsPickedTwiceAndThePatchRestsBareOnceAllAre) {
  EXPECT_EQ(Poses(), (std::array<std::string, 3>{"stop_1", "stop_1", "stop_1"}));
  player.Shot("ripe");
  const int strawberries = server.Stock(kStrawberry);

  Pick(kBushes[0]);
  EXPECT_EQ(LevelOf(kBushes[0]), 2);
  EXPECT_EQ(PoseOf(kBushes[0]), "change_2");
  Pick(kBushes[0]);
  EXPECT_EQ(LevelOf(kBushes[0]), 3);
  EXPECT_EQ(PoseOf(kBushes[0]), "change_3");
  EXPECT_EQ(server.Stock(kStrawberry), strawberries + 2);
  EXPECT_EQ(server.Owned(kBush), 3);
  player.Shot("one_bare");

  // A bare bush offers nothing more.
  SetOfferAside();
  player.Tap(kBushes[0]);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("BuildingUnLockTag"));
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 2);

  for (const Vec2i bush : {kBushes[1], kBushes[2]}) {
    Pick(bush);
    Pick(bush);
  }
  // The last handful settles the whole patch.
  EXPECT_EQ(Poses(), (std::array<std::string, 3>{"down_3", "down_3", "down_3"}));
  player.Shot("all_bare");

  // Shown again, the finished patch rests bare, and a bush half picked stands as it was.
  server.Arrange([](sandbox::Player& farmer) { BushAt(farmer, kBushes[0])->level = 2; });
  ShowAgain();
  EXPECT_EQ(Poses(), (std::array<std::string, 3>{"stop_2", "stop_3", "stop_3"}));
}

TEST_F(StrawberryPatchJourney, AFinishedPatchRestsBareWhenTheIslandIsShown) {
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& bush : sandbox::BuildingsOfKind(farmer, kBush)) bush->level = 3;
  });
  ShowAgain();
  EXPECT_EQ(Poses(), (std::array<std::string, 3>{"close", "close", "close"}));
  player.Shot("patch_finished");
}

// A strawberry picked while the warehouse is full waits in a basket beside the patch, also when the
// island is shown again. A tap on the basket while there is still no room only points at the
// warehouse; once there is room, the basket gives the strawberry up and goes.
TEST_F(StrawberryPatchJourney, WhatTheFullWarehouseHasNoRoomForWaitsInABasketBeside) {
  constexpr int kBasket = 860020;
  constexpr int kFull = 60;
  server.Set(sandbox::Items(kStrawberry, kFull));
  player.Sync();
  Pick(kBushes[0]);
  EXPECT_EQ(server.Stock(kStrawberry), kFull);
  ASSERT_EQ(server.Owned(kBasket), 1);
  const Vec3i basket = server.Look([](sandbox::Player& farmer) {
    const sandbox::Building held = sandbox::BuildingsOfKind(farmer, kBasket).front();
    return Vec3i{held->x, held->y, 0};
  });
  const auto kept = [&] { return Injected<IWareHouseFullBuildingDataModule>()->Get(basket); };
  ASSERT_TRUE(kept());
  EXPECT_EQ(kept()->Assets.front()->AssetsCid, kStrawberry);
  EXPECT_EQ(kept()->Assets.front()->AssetsNum, 1);
  EXPECT_TRUE(World::Current()->GetBuildingEvent(basket));
  player.Shot("basket");

  ShowAgain();
  ASSERT_TRUE(kept());
  ASSERT_TRUE(World::Current()->GetBuildingEvent(basket));
  const int picks = server.Count<protos::BuildingUnLock_C>();
  SetOfferAside();
  player.Tap(basket);
  player.WaitFor("BuildingUnLockTag");
  player.Tap("BuildingUnLockTag/repair");
  player.Wait(2);
  player.WaitUntilQuiet();
  player.Shot("still_full");
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), picks);
  player.Back();
  player.WaitUntilQuiet();

  server.Set(sandbox::Items(kStrawberry, 0));
  player.Sync();
  SetOfferAside();
  player.Tap(basket);
  player.WaitFor("BuildingUnLockTag");
  player.Tap("BuildingUnLockTag/repair");
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kStrawberry), 1);
  EXPECT_EQ(server.Owned(kBasket), 0);
  EXPECT_FALSE(World::Current()->GetBuildingEvent(basket));
}

}  // namespace
}  // namespace thornvale
