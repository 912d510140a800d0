/*
 * Checks two ways to tell whether a cell lies inside others: by border cells on its four sides,
 * and by polygon edges crossed.
 */
#include "world/world.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

using Cells = World::Cells;

// A ring of cells round (5, 5), open on no side.
const Cells kRing = {{5, 3, 0}, {5, 7, 0}, {3, 5, 0}, {7, 5, 0}, {4, 4, 0}, {6, 6, 0}};

TEST(ZoneEditor, APointIsInsideWhenTheBorderHemsItInOnFourSides) {
  struct Case {
    Vec3i point;
    bool inside;
  };
  // (5, 5) has (3, 5), (7, 5), (5, 3) and (5, 7) around it. (5, 8) has ring cells only at lower y
  // in its column, and (2, 5) and (9, 5) only on one side of their row.
  for (const Case& test : {Case{{5, 5, 0}, true}, Case{{5, 8, 0}, false}, Case{{2, 5, 0}, false},
                           Case{{9, 5, 0}, false}}) {
    EXPECT_EQ(World::CheckDirectionHasPoint(test.point, kRing), test.inside)
        << test.point.x << ", " << test.point.y;
  }
  EXPECT_FALSE(World::CheckDirectionHasPoint({5, 5, 0}, {}));
}

TEST(ZoneEditor, ThePolygonTestCountsCrossings) {
  const Cells square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  // A line from (5, 5) to either side crosses one edge, an odd count; from (15, 5) it crosses none
  // or two.
  EXPECT_TRUE(World::IsPointInPolygon({5, 5, 0}, square));
  EXPECT_FALSE(World::IsPointInPolygon({15, 5, 0}, square));
  EXPECT_FALSE(World::IsPointInPolygon({5, 5, 0}, {}));
}

}  // namespace
}  // namespace thornvale
