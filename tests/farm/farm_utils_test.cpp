/*
 * Checks how text becomes farm cells and how the rectangle around them is measured.
 */
#include "farm/crops/farm_utils.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(FarmUtils, ReadsCellsAndBoundsThem) {
  EXPECT_EQ(FarmUtils::FormatPos("3_4|x_7"), (std::vector<Vec3i>{{3, 4, 0}, {0, 7, 0}}));
  EXPECT_ANY_THROW(FarmUtils::FormatPos("3_4|5"));
  // Both edge cells count: x runs from 2 to 6, a width of 5, and y from 1 to 9, a height of 9.
  EXPECT_EQ(FarmUtils::GetRect(FarmUtils::FormatPos("2_5|6_1|4_9")), (Rect{2, 1, 5, 9}));
}

}  // namespace
}  // namespace thornvale
