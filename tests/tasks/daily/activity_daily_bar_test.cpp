/*
 * Checks how a score becomes the fill of the reward bar, on pages built by hand, without starting
 * the client.
 */
#include <gtest/gtest.h>

#include "tables/ActivityDailyTask.h"
#include "tasks/daily/activity_daily_task_data.h"
#include "tasks/daily/views/activity_daily_task_view.h"

namespace thornvale {
namespace {

// Boxes keep the order given, and the page's highest score is the largest threshold among them.
ActivityDailyData PageOfBoxes(std::initializer_list<int> integrals) {
  ActivityDailyData page;
  for (const int integral : integrals) {
    const auto row = MakeRef<ActivityDailyTask_ActivityReward>();
    row->Integral = integral;
    const auto box = MakeRef<ActivityDailyRewardVO>();
    box->localrewardData = row;
    page.rewardlist.push_back(box);
    page.maxScore = std::max(page.maxScore, integral);
  }
  return page;
}

struct Bar {
  int score;
  float value;
};

TEST(ActivityDailyTaskBar, EachBoxOwnsAnEqualShareOfTheBar) {
  const ActivityDailyData page = PageOfBoxes({10, 20, 30, 40});
  // Four boxes make shares of a quarter: 5 is half of the first share, 0.125, and 25 is two shares
  // and a half, 0.625. A score of 55, past the last box, stays at 1.
  constexpr Bar kBars[] = {{0, 0}, {5, 0.125f}, {10, 0.25f}, {25, 0.625f}, {40, 1}, {55, 1}};
  for (const Bar& bar : kBars) {
    SCOPED_TRACE(bar.score);
    EXPECT_FLOAT_EQ(ActivityDailyTaskView::BarValue(page, bar.score), bar.value);
  }
}

TEST(ActivityDailyTaskBar, APageWithoutBoxesIsFullFromNothing) {
  EXPECT_FLOAT_EQ(ActivityDailyTaskView::BarValue(PageOfBoxes({}), 0), 1);
}

}  // namespace
}  // namespace thornvale
