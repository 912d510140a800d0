#include <gtest/gtest.h>

#include "activities/wheels/wheel_ids.h"
#include "buildings/tags/building_tag.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using WheelHandOvers = UiTest;

// A tap on the turn table opens its wheel, so it shows no name plate, as the game's other special
// buildings do not.
TEST_F(WheelHandOvers, TheTurnTableShowsNoNamePlate) {
  EXPECT_TRUE(BuildingTagLogic::IsSpecialBuilding(WheelIds::kTurnTable));
}

}  // namespace
}  // namespace thornvale
