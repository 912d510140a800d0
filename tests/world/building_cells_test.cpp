#include <gtest/gtest.h>

#include "tests/support/ui_test.h"
#include "world/world.h"

namespace thornvale {
namespace {

using BuildingCellsTest = UiTest;

// Until the map has its records nothing is known to be free: a beach object that asks then must
// not be put down on a cell that a building about to be loaded covers.
TEST_F(BuildingCellsTest, NoCellIsFreeOfBuildingsBeforeTheMapIsLoaded) {
  const Handle<World> world = Node::Create("World")->Add<World>();
  EXPECT_FALSE(world->CheckOtherBuilding(3, 3));
  EXPECT_FALSE(world->CheckOtherBuilding(0, 0));
}

}  // namespace
}  // namespace thornvale
