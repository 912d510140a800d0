/*
 * Plays on the starting island and checks that records, models and the server's stock stay in
 * step. The gift buildings are tapped when ready, tapped again while they count down, and looked
 * at once more after the countdown has run out.
 */
#include "buildings/building_data_module_impl.h"
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "buildings/gift_building_data.h"
#include "protos/building.h"
#include "protos/farm.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kApple = 1602;
constexpr int kHoney = 1603;
constexpr int kFullHive = 841101;
constexpr int kBusyHive = 841102;

using BuildingJourney = Journey;

Ref<BuildingModel> At(Vec2i cell) { return BuildingUtils::GetBuildingModelByCellpos({cell, 0}); }

TEST_F(BuildingJourney, EveryRecordStandsOnTheIsland) {
  player.EnterIsland();
  player.Shot("buildings");

  // Without this the loop below would pass on an empty module, having checked nothing.
  ASSERT_GT(BuildingDataModule()->GetAllBuildingDates().size(), 10);
  for (const auto& [sid, record] : BuildingDataModule()->GetAllBuildingDates()) {
    const auto model = BuildingUtils::GetBuildingModelBySid(sid);
    EXPECT_TRUE(model && model->sid == sid) << record->cid;
  }
}

TEST_F(BuildingJourney, TheAppleTreeGivesOnceAndThenCountsDownAcrossARestart) {
  player.EnterIsland();
  player.Tap(island::kAppleTree);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kApple), 2);

  player.Restart(30);
  player.Tap(island::kAppleTree);
  player.Wait(0.5);
  player.Shot("apples_ripening");
  // The one request is the first tap's: a tap during the countdown sends none, even after the
  // restart.
  EXPECT_EQ(server.Count<protos::ReceiveGiftBuilding_C>(), 1);

  player.Wait(95);
  player.Tap(island::kAppleTree);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kApple), 4);
}

TEST_F(BuildingJourney, TheBeehiveIsEmptiedAndFillsUpAgain) {
  player.EnterIsland();
  player.Tap(island::kBeehive);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Stock(kHoney), 1);
  EXPECT_EQ(At(island::kBeehive)->cid, kBusyHive);

  player.Tap(island::kBeehive);
  player.Wait(0.5);
  player.Shot("hive_cooling");
  EXPECT_EQ(server.Stock(kHoney), 1);

  // No tap is needed here: the hive's cid goes from 841102 back to 841101 by itself once the time
  // is up. At looks the cell up afresh, so it sees the change.
  player.Wait(181);
  player.WaitUntilQuiet();
  EXPECT_EQ(At(island::kBeehive)->cid, kFullHive);
}

}  // namespace
}  // namespace thornvale
