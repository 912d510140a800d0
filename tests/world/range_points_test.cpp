/*
 * Checks the cells that caculateRangePoint lists along eight rays from a centre, at the map's
 * corner and well inside it.
 */
#include "world/world.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace thornvale {
namespace {

TEST(RangePoints, RunOutOnEightRaysAndStayOffNegativeCells) {
  const World::Cells points = World::caculateRangePoint({0, 0, 0});
  // Distance 0 gives the centre 8 times; at distances 1 to 7 only 3 rays avoid negative cells, so
  // 8 + 21 = 29.
  ASSERT_EQ(points.size(), 8u + 7 * 3);
  EXPECT_TRUE(
      std::all_of(points.begin(), points.begin() + 8, [](Vec3i cell) { return cell == Vec3i(0); }));
  EXPECT_THAT(std::vector(points.begin() + 8, points.begin() + 11),
              testing::ElementsAre(Vec3i(0, 1, 0), Vec3i(1, 1, 0), Vec3i(1, 0, 0)));
  EXPECT_EQ(World::caculateRangePoint({10, 10, 0}).size(), 64u);
}

}  // namespace
}  // namespace thornvale
