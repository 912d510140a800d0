#include "core/game_app.h"
#include "protos/building.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "world/regions/region_data_module_impl.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

constexpr Vec2i kBoulder{28, 145};
constexpr Vec3i kOnTheShore{24, 146, 0};
constexpr int kWestShore = 10007;
constexpr char kGift[] = "ActivityGift_NewPresent";

// Lantern Cove's west shore lies under clouds behind a boulder.
class CoveWestShoreJourney : public lantern_cove::CoveJourney {
 protected:
  void SetUp() override {
    CoveJourney::SetUp();
    lantern_cove::LandPastTheGreeting(player);
  }
  static bool IsOpen() {
    return std::ranges::count(GameApp::Resolve<IRegionDataModule>()->GetAllUnlockRegion(),
                              kWestShore) > 0;
  }
};

// Clearing the boulder opens the shore, and the glow crabs' gift is offered again.
TEST_F(CoveWestShoreJourney, ClearingTheBoulderOpensTheShoreAndOffersTheCrabsGift) {
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(WorldLockController::Instance().IsLockTile(kOnTheShore));
  player.Shot("the west shore under clouds");
  player.Tap(kBoulder);
  player.WaitFor("BuildingUnLockTag/repair");
  player.Tap("BuildingUnLockTag/repair");
  player.Wait(5);
  player.WaitFor(kGift, 5);
  player.Shot("the crabs' gift");
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(WorldLockController::Instance().IsLockTile(kOnTheShore));
  // The boulder's clearing names the shore, which opens with it.
  EXPECT_EQ(server.Only<protos::BuildingUnLock_C>()->regionIds, std::vector<int>{kWestShore});
  player.Back();
  player.WaitUntilGone(kGift);
  player.WaitUntilQuiet();
  player.Shot("the west shore open");
}

}  // namespace
}  // namespace thornvale
