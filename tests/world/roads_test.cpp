/*
 * Checks which cell a road point built with 0 covers and which points count as its neighbours.
 */
#include "world/map/road_point.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(RoadPoints, ANarrowPointCoversItsCellAndHasFourNeighbours) {
  const RoadPoint point(0, {5, 7, 0});
  EXPECT_EQ(point.Points, (std::vector<Vec3i>{{5, 7, 0}}));
  std::vector<Vec3i> around;
  for (const RoadPoint& next : point.GetSurrounded()) around.push_back(next.TargetPoint);
  // Vectors compare element by element, so GetSurrounded must also keep this order, not just these
  // four cells.
  EXPECT_EQ(around, (std::vector<Vec3i>{{4, 7, 0}, {5, 8, 0}, {6, 7, 0}, {5, 6, 0}}));
  EXPECT_TRUE(point.IsSurrounded(RoadPoint(0, {5, 8, 0})));
  EXPECT_FALSE(point.IsSurrounded(RoadPoint(0, {6, 8, 0})));
  EXPECT_EQ(RoadPoint(0, {5, 7, 0}), RoadPoint(0, {5, 7, 0}));
}

}  // namespace
}  // namespace thornvale
