/*
 * Checks the wheel's arithmetic without a view: the angle its slow-down starts from and the pause
 * before a made-up winner.
 */
#include <gtest/gtest.h>

#include "activities/wheels/lucky_wheel_data_module_impl.h"
#include "activities/wheels/views/lucky_wheel_view.h"

namespace thornvale {
namespace {

// The slow-down goes on from where the wheel stands, below zero, with no jump.
TEST(LuckyWheel, TheSlowDownStartsWhereTheWheelStands) {
  struct Case {
    float angle, start;
  };
  for (const Case& c :
       {Case{-3500, -260}, Case{-360, 0}, Case{-10, -10}, Case{0, 0}, Case{30, -330}}) {
    // Whole turns are taken off until the angle lies above -360 and not above 0: -3500 + 9 * 360 =
    // -260, and 30 becomes -330.
    EXPECT_FLOAT_EQ(LuckyWheelViewModule::SlowDownStart(c.angle), c.start) << c.angle;
  }
}

TEST(LuckyWheel, AMadeUpWinnerComesWithinTheIntervalAndNeverAtItsEnd) {
  for (int i = 0; i < 200; ++i) {
    const int pause = LuckyWheelDataModuleImpl::RobotPause("30|60");
    EXPECT_GE(pause, 30);
    EXPECT_LT(pause, 60);
  }
  // Equal ends leave nothing between them, yet give that number; a text without the separator
  // throws.
  EXPECT_EQ(LuckyWheelDataModuleImpl::RobotPause("45|45"), 45);
  EXPECT_THROW(LuckyWheelDataModuleImpl::RobotPause("45"), std::runtime_error);
}

}  // namespace
}  // namespace thornvale
