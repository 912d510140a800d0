/*
 * Tries drops through the daily box's data module rather than by play, then reads the requests,
 * the building data and the server's holdings. The steps build on one another: the accepted drop
 * starts the wait that turns the next one down.
 */
#include "buildings/building_data_module.h"
#include "core/game_app.h"
#include "protos/elves.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/objects/daily_building_box_data_module.h"

namespace thornvale {
namespace {

constexpr int kDailyBox = 870101;
constexpr int kElf = 7;

class DailyBoxJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
  }

  static bool Drop(Vec2i cell) {
    return GameApp::Resolve<IDailyBuildingBoxDataModule>()->TryCreateBox(kElf, {cell.x, cell.y, 0});
  }

  int BoxesOnTheServer() { return server.Owned(kDailyBox); }
};

TEST_F(DailyBoxJourney, AnElfDropsOneBoxOnFreeGroundAndTheNextWaitsForItsTime) {
  EXPECT_FALSE(Drop({0, 0}));
  EXPECT_FALSE(Drop(island::kCottage));
  EXPECT_FALSE(Drop(island::kFog));
  // The three tries above are turned down before anything is sent.
  EXPECT_EQ(server.Count<protos::TryCreateBuildingBox_C>(), 0);

  ASSERT_TRUE(Drop(island::kFreeCell));
  player.WaitUntilQuiet();
  const auto request = server.Only<protos::TryCreateBuildingBox_C>();
  EXPECT_EQ(request->sid, kElf);
  // The elf carries it there; the building data knows of it at once.
  const auto box = GameApp::Resolve<IBuildingDataModule>()->GetBuildingByCid(kDailyBox);
  ASSERT_TRUE(box);
  EXPECT_EQ(Vec2i(box->x, box->y), island::kFreeCell);

  EXPECT_FALSE(Drop(island::kMeadow));
  // After 31 minutes the very cell that was just turned down is accepted, so it was the time and
  // not the ground.
  player.Wait(31 * 60);
  EXPECT_TRUE(Drop(island::kMeadow));
  player.WaitUntilQuiet();
  EXPECT_EQ(BoxesOnTheServer(), 2);
}

}  // namespace
}  // namespace thornvale
