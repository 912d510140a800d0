/*
 * Checks how the island map is cut into request areas. The index is column * 3 + row, so area 1
 * lies at {0, 233} and area 3 at {233, 0}.
 */
#include <gtest/gtest.h>

#include "launch/request_data.h"

namespace thornvale {
namespace {

TEST(IslandRequests, TheMapSplitsIntoThreeAreasEachWayColumnByColumn) {
  const std::vector<Rect> areas = RequestData::GetAllMapArea();
  ASSERT_EQ(areas.size(), 9);
  const std::pair<int, Vec2> corners[] = {
      {0, {0, 0}}, {1, {0, 233}}, {2, {0, 466}}, {3, {233, 0}}, {8, {466, 466}}};
  for (const auto& [index, corner] : corners) {
    EXPECT_EQ(areas[index].min(), corner) << index;
    EXPECT_EQ(areas[index].size(), Vec2(233, 233)) << index;
  }
}

}  // namespace
}  // namespace thornvale
