#include "sandbox/activity_calendar.h"

#include <gtest/gtest.h>

#include "protos/activity.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kLotteryTicket = 36;
constexpr int kTimedEnergyTasks = 60;

// The calendar's last column is the fourth day from tomorrow: what starts after it is left for a
// later week, what starts within it or runs on into it is listed.
TEST(ActivityCalendarSandbox, ListsOnlyWhatStartsWithinTheWeekShown) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  int64_t lastDayEnds = 0;
  server.Arrange(client.uid, [&lastDayEnds](Player& player) {
    auto& entries = player.Part<ActivityCalendar>().entries;
    lastDayEnds = player.NextDayMs() + 4 * kDayMs;
    for (const int64_t start : {player.Now() - 2 * kDayMs, lastDayEnds - kMinuteMs, lastDayEnds,
                                lastDayEnds + 6 * kDayMs})
      entries.push_back({.activityType = kLotteryTicket,
                         .startTime = start,
                         .endTime = start + 7 * kDayMs,
                         .giftGroupId = 1});
  });
  const auto reply =
      ReplyOf<protos::GetAllActivityCalendar_S>(client.Ask(protos::GetAllActivityCalendar_C{}));
  std::vector<int64_t> starts;
  for (const auto& info : reply->ActivityInfos) {
    if (info->activityType == kLotteryTicket) starts.push_back(info->startTime);
  }
  EXPECT_EQ(starts.size(), 2u);
  // The schedule's own activities are held to the same week, and those that the calendar has no
  // row for, as the timed energy tasks that start tomorrow, are left out.
  for (const auto& info : reply->ActivityInfos) {
    EXPECT_LT(info->startTime, lastDayEnds);
    EXPECT_NE(info->activityType, kTimedEnergyTasks);
  }
}

}  // namespace
}  // namespace sandbox
