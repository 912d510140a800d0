#include "core/game_app.h"
#include "protos/building.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/running_activity.h"
#include "world/regions/region_data_module_impl.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

constexpr Vec2i kBoulder{28, 141};
constexpr Vec3i kOnTheShore{24, 146, 0};
constexpr int kWestShore = 10007;
constexpr char kGift[] = "ActivityGift_NewPresent";

constexpr int kLuckyDraw = 36;
constexpr int kDrawGroup = 3601;

// Lantern Cove's west shore lies under clouds behind a boulder.
class CoveWestShoreJourney : public Journey {
 protected:
  void SetUp() override {
    server.SetLevel(3);
    server.Arrange([this](sandbox::Player& farmer) {
      const auto cove = lantern_cove::Runs(farmer);
      if (!luckyDraw) return;
      // The cove's maps drop the draw's tickets while it runs.
      cove->extDrop = kLuckyDraw;
      RunAlone(farmer, kLuckyDraw, kDrawGroup)->giftGroupId = kDrawGroup;
    });
    player.EnterIsland();
    player.WaitUntilQuiet();
    lantern_cove::LandPastTheGreeting(player);
  }
  void ClearTheBoulder() {
    player.Tap(kBoulder);
    player.WaitFor("BuildingUnLockTag/repair");
    player.Tap("BuildingUnLockTag/repair");
    player.Wait(5);
  }
  static bool IsOpen() {
    return std::ranges::count(GameApp::Resolve<IRegionDataModule>()->GetAllUnlockRegion(),
                              kWestShore) > 0;
  }

  bool luckyDraw = false;
};

struct CoveWestShoreInTheDrawJourney : CoveWestShoreJourney {
  CoveWestShoreInTheDrawJourney() { luckyDraw = true; }
};

// Clearing the boulder opens the shore, and the glow crabs' gift is offered again.
TEST_F(CoveWestShoreJourney, ClearingTheBoulderOpensTheShoreAndOffersTheCrabsGift) {
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(WorldLockController::Instance().IsLockTile(kOnTheShore));
  player.Shot("the west shore under clouds");
  ClearTheBoulder();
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

// While the lucky draw runs, the opened shore also brings the draw's board, after the gift.
TEST_F(CoveWestShoreInTheDrawJourney, OpeningTheShoreBringsTheDrawsBoard) {
  ClearTheBoulder();
  player.WaitFor(kGift, 5);
  player.Back();
  player.WaitFor("LotteryTicketView", 5);
  player.Shot("the draw's board after the shore");
  EXPECT_TRUE(IsOpen());
}

}  // namespace
}  // namespace thornvale
