#include "core/constants/c_const.h"
#include "core/game_app.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "protos/building.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "tests/support/journey.h"
#include "tests/support/plots.h"
#include "tests/support/willow_isle.h"
#include "world/regions/farm_net_helper.h"
#include "world/regions/region_data_module_impl.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

constexpr int kEastMeadow = 20002;  // Opens with the island's first task, its planting.
constexpr Vec3i kInTheMeadow{52, 143, 0};
constexpr Vec2i kOffTheShore{30, 127};  // In no region, so it never opens.
constexpr Vec2i kOldStump{36, 140};     // Stays until the island's harvest is done.
constexpr int kStump = 860005;

class WillowLocksJourney : public Journey {
 protected:
  void SetUp() override {
    willow_isle::SailThere(player, server, 3);
    ASSERT_EQ(GameApp::Resolve<IInstanceDataModule>()->InstanceId(), willow_isle::kWillow);
  }
  std::string OldStump() {
    return server.Look([](sandbox::Player& farmer) {
      for (const auto& one : sandbox::IslandBuildingsOfKind(farmer, willow_isle::kWillow, kStump)) {
        if (one->x == kOldStump.x && one->y == kOldStump.y) return one->sid;
      }
      return std::string();
    });
  }
  static bool IsOpen(int region) {
    return std::ranges::count(GameApp::Resolve<IRegionDataModule>()->GetAllUnlockRegion(), region) >
           0;
  }
};

// The meadow stays under clouds, and the server will not open it, until the planting is done;
// then it opens by itself.
TEST_F(WillowLocksJourney, TheEastMeadowOpensWithTheIslandsFirstTask) {
  EXPECT_TRUE(WorldLockController::Instance().IsLockTile(kInTheMeadow));
  player.Shot("willow locked ground");
  server.ExpectRefusal(sandbox::kNotReady);
  FarmNetHelper::RemoveRuinsTile(kEastMeadow, {}, nullptr);
  player.WaitUntilQuiet();
  EXPECT_FALSE(IsOpen(kEastMeadow));

  server.Forget();
  plots::SowThree(player);
  player.Wait(3);
  player.WaitUntilQuiet();
  EXPECT_TRUE(IsOpen(kEastMeadow));
  EXPECT_FALSE(WorldLockController::Instance().IsLockTile(kInTheMeadow));
  EXPECT_EQ(server.Only<protos::UpdateRuinsTile_C>()->cid, std::vector<int>{kEastMeadow});
  player.Shot("willow meadow open");
}

// A tap off the shore says that the water never opens and marks the way as closed; the server
// will not open what lies in no region.
TEST_F(WillowLocksJourney, WhatLiesInNoRegionNeverOpensAndATapSaysSo) {
  player.Tap(kOffTheShore);
  player.Wait(0.5);  // Until the marker has popped in.
  EXPECT_TRUE(player.SeesText("This land cannot be opened yet"));
  player.Shot("off the shore tapped");

  server.ExpectRefusal(sandbox::kNotReady);
  FarmNetHelper::RemoveRuinsTile(CConst::ForeverLockTileId, {}, nullptr);
  player.WaitUntilQuiet();
  EXPECT_FALSE(IsOpen(CConst::ForeverLockTileId));
}

// The old stump asks for the island's harvest first: a tap names the task, and the server will
// not clear the stump before it is done.
TEST_F(WillowLocksJourney, TheOldStumpWaitsForTheHarvest) {
  player.Tap(kOldStump);
  player.WaitFor("UnlockingConditionsView", 5);
  player.Shot("the stump waits for the harvest");
  EXPECT_FALSE(player.Sees("BuildingUnLockTag"));
  player.Back();
  player.WaitUntilGone("UnlockingConditionsView");

  server.ExpectRefusal(sandbox::kNotReady);
  const std::string stump = OldStump();
  ASSERT_FALSE(stump.empty());
  auto request = MakeRef<protos::BuildingUnLock_C>();
  request->sid = stump;
  request->cid = kStump;
  NetManager::Post(request);
  player.WaitUntilQuiet();
  EXPECT_EQ(OldStump(), stump) << "the stump still stands";
}

}  // namespace
}  // namespace thornvale
