/*
 * Checks that rows of numbers become comma-joined texts and are read back, and that a list holding
 * an empty text is refused.
 */
#include "world/map/world_mgr.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(GridStructs, BuildingRowsTravelAsTexts) {
  GridStruct grid;
  grid.SetBuidlingPosData({{2, 300043}, {-1}});
  grid.Ready2Json();
  EXPECT_EQ(grid.Lstr, (std::vector<std::string>{"2,300043", "-1"}));
  grid.Lstr = {"", "7"};
  EXPECT_ANY_THROW(grid.ReadyFromJson());
  // Read after a failed attempt, this must replace the earlier rows, not add to them.
  grid.Lstr = {"5,6"};
  grid.ReadyFromJson();
  EXPECT_EQ(grid.GetBuidlingPosData(), (GridStruct::Rows{{5, 6}}));
}

}  // namespace
}  // namespace thornvale
