/*
 * Checks how liveness maps to the fill of the daily board's bar, including where there is no fill
 * to give.
 */
#include <gtest/gtest.h>

#include "tasks/daily/views/daily_task_view.h"

namespace thornvale {
namespace {

TEST(DailyTaskBoard, TheLivenessBarGivesEachBoxAQuarterAndStopsAboveTheLast) {
  // The thresholds are uneven, so 35, halfway from 20 to 50, fills one and a half quarters, 0.375,
  // and not 0.35.
  const std::vector<int> boxes = {20, 50, 80, 100};
  for (const auto& [liveness, fill] : std::vector<std::pair<int, float>>{
           {0, 0}, {10, 0.125f}, {20, 0.25f}, {35, 0.375f}, {80, 0.75f}, {100, 1}}) {
    ASSERT_TRUE(DailyTaskView::LivenessFill(liveness, boxes)) << liveness;
    EXPECT_FLOAT_EQ(*DailyTaskView::LivenessFill(liveness, boxes), fill) << liveness;
  }
  EXPECT_FALSE(DailyTaskView::LivenessFill(101, boxes));
  EXPECT_FLOAT_EQ(*DailyTaskView::LivenessFill(20, {20, 20, 40, 60}), 0.25f)
      << "two boxes at one threshold divide by nothing";
  EXPECT_FALSE(DailyTaskView::LivenessFill(0, {}));
}

}  // namespace
}  // namespace thornvale
