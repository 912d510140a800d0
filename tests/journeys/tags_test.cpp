#include <gmock/gmock.h>

#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/world_controller.h"
#include "world/world_util.h"

namespace thornvale {
namespace {

constexpr char kNamePlate[] = "BuildingTag";
constexpr char kNameText[] = "BuildingTag/backGround/Text";
constexpr char kCooldownTag[] = "CDBuildingTagV2";
constexpr char kUnlockTag[] = "BuildingUnLockTag";
constexpr ScreenPoint kMiddle{960, 540};

// The tags over the buildings of a new player's island.
class TagJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }

  // The cottage's order bubble covers the hive, so the tap goes to the cell itself.
  static void TapCell(Vec2i cell) {
    WorldController::Instance()->OnTap(WorldUtil::CellPos2WorldPos(Vec3i(cell, 0)));
  }
};

TEST_F(TagJourney, ANamePlateStandsOverATappedBuildingForTwentySeconds) {
  player.Tap(island::kBench);
  player.WaitFor(kNameText);
  player.Shot("the bench's name plate");
  EXPECT_EQ(player.Reads(kNameText), "Bench");
  EXPECT_EQ(player.Count(kNamePlate), 1);

  // A second tap replaces the plate by one with its full time.
  player.Wait(15);
  player.Tap(island::kBench);
  player.Wait(10);
  EXPECT_TRUE(player.Sees(kNameText));
  player.WaitUntilGone(kNamePlate, 11);
}

TEST_F(TagJourney, ThePlateGoesWhenTheCameraMovesOrAnotherBuildingIsTapped) {
  player.Tap(island::kBench);
  player.WaitFor(kNameText);
  player.Drag(kMiddle, {ScreenPoint{760, 540}});
  player.WaitUntilGone(kNamePlate, 1);

  player.Tap(island::kBench);
  player.WaitFor(kNameText);
  TapCell(island::kAppleTree);
  player.Step();
  EXPECT_EQ(player.Count(kNamePlate), 1);
  EXPECT_EQ(player.Reads(kNameText), "Apple Tree");
}

TEST_F(TagJourney, TheWarehouseHasNoNamePlate) {
  TapCell(island::kWarehouse);
  player.Step();
  player.Step();
  EXPECT_FALSE(player.Sees(kNamePlate));
}

TEST_F(TagJourney, TheBusyBeehiveTellsHowLongItNeedsForThreeSeconds) {
  TapCell(island::kBeehive);
  player.WaitUntilQuiet();
  TapCell(island::kBeehive);
  player.WaitFor(std::string(kCooldownTag) + "/TimeTagParent/CountDownTime");
  player.Shot("the busy beehive's countdown");
  EXPECT_THAT(player.Reads(std::string(kCooldownTag) + "/TimeTagParent/CountDownTime"),
              testing::StartsWith("02M5"));
  player.Wait(2);
  EXPECT_TRUE(player.Sees(kCooldownTag));
  player.WaitUntilGone(kCooldownTag, 2);
}

TEST_F(TagJourney, AnObstacleShowsItsPriceForFiveSeconds) {
  player.Tap(island::kWeeds);
  player.WaitFor(kUnlockTag);
  player.Shot("the weeds' price");
  player.Wait(4);
  EXPECT_TRUE(player.Sees(kUnlockTag));
  player.WaitUntilGone(kUnlockTag, 2);
}

}  // namespace
}  // namespace thornvale
