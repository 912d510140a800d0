/*
 * Checks the cells a blast covers and the dots drawn along a route. The order of the results is
 * tested as well as their number, so a change of walking direction fails here.
 */
#include "world/objects/boom_utility.h"
#include "world/regions/region_point_util.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(RegionBlast, ASquareOfRangeOneStartsLeftAndGoesRoundClockwise) {
  const std::vector<Vec3i> ring = BoomUtility::GetBlockAroundCellPos(1, {10, 10, 0});
  EXPECT_EQ(ring, (std::vector<Vec3i>{{9, 10, 0},
                                      {9, 11, 0},
                                      {10, 11, 0},
                                      {11, 11, 0},
                                      {11, 10, 0},
                                      {11, 9, 0},
                                      {10, 9, 0},
                                      {9, 9, 0}}));
  // A range of 2 covers 5 * 5 cells less the centre, which is 24.
  EXPECT_EQ(BoomUtility::GetBlockAroundCellPos(2, {10, 10, 0}).size(), 24);
  EXPECT_EQ(BoomUtility::GetRectangleAroundCellPos(3, 3, {10, 10, 0}),
            (std::vector<Vec3i>{{10, 10, 0}, {11, 10, 0}, {12, 10, 0}, {13, 10, 0}}));
  EXPECT_THROW(BoomUtility::GetBlockAroundCellPos(0, {10, 10, 0}), std::invalid_argument);
}

TEST(RegionRoute, DotsFallOnEveryWholeUnitBetweenTwoPlacesButNotOnTheLast) {
  struct Case {
    float length;
    size_t dots;
  };
  // The count is the length rounded down, but at least 1, so two equal places still get a dot.
  for (const Case test : {Case{3.7f, 3}, Case{1.5f, 1}, Case{2.f, 2}, Case{0.f, 1}}) {
    SCOPED_TRACE(test.length);
    const std::vector<Vec3> dots =
        RegionPointUtil::SpreadMarkers({Vec3(0), Vec3(test.length, 0, 0)});
    EXPECT_EQ(dots.size(), test.dots);
    EXPECT_EQ(dots.back(), Vec3(0));
  }
  // Three dots over 3.7 lie 3.7 / 3 = 1.23 apart and are listed from the far end, so the first is
  // at 2 * 1.23 = 2.47.
  EXPECT_NEAR(RegionPointUtil::SpreadMarkers({Vec3(0), Vec3(3.7f, 0, 0)}).front().x, 2.47f, 0.01f);
}

}  // namespace
}  // namespace thornvale
