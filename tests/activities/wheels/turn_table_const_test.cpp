/*
 * Checks the rounding of a discounted price and the angles between which the pointer may stop.
 */
#include "activities/wheels/turn_table_const.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(TurnTableConst, TheDrawOfAllIsRoundedUpAfterItsDiscount) {
  struct Case {
    int discount, sum, price;
  };
  for (const Case& c : {Case{80, 25, 20}, Case{80, 26, 21}, Case{80, 1000, 800}, Case{85, 7, 6},
                        Case{80, 145, 116}, Case{100, 9, 9}}) {
    // 80 percent of 26 is 20.8, so 21; 145 gives exactly 116, which an inexact product must not
    // push up to 117.
    EXPECT_EQ(TurnTableConst::Discounted(c.discount, c.sum), c.price) << c.discount << " " << c.sum;
  }
}

TEST(TurnTableConst, ThePointerStopsWithinTheCellAwayFromItsEdges) {
  EXPECT_FLOAT_EQ(TurnTableConst::StopAngle(0, 12, 0), 4);
  EXPECT_FLOAT_EQ(TurnTableConst::StopAngle(0, 12, 1), 26);
  // Cell 5 of eight spans 225 to 270 degrees; a margin of 4 on each side leaves 229 to 266.
  EXPECT_FLOAT_EQ(TurnTableConst::StopAngle(5, 8, 0), 229);
  EXPECT_FLOAT_EQ(TurnTableConst::StopAngle(5, 8, 1), 266);
  EXPECT_FLOAT_EQ(TurnTableConst::StopAngle(3, 0, 0.5f), 0);
}

}  // namespace
}  // namespace thornvale
