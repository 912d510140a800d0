// The calendar of the coming days' activities, sent with the login from the calendar's level on and
// whenever the client asks.
#include "sandbox/activity_calendar.h"

#include "sandbox/activities.h"

#include <algorithm>

#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/login_data.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/LimitTimeActivity.h"

namespace sandbox {
namespace {

constexpr int kCalendarLevel = 3;
// The calendar shows the day before yesterday to four days on, today being the third column.
constexpr int64_t kDaysShownAhead = 4;

// An activity that starts after the calendar's last day has no column to stand in.
bool StartsInTheWeek(const Player& player, int64_t startTime) {
  return startTime < player.NextDayMs() + kDaysShownAhead * kDayMs;
}

// The calendar names an activity and draws it by its row of the activities' table; one without a
// row, such as the timed energy tasks' window, is no calendar activity.
bool HasCalendarRow(Player& player, int type) {
  return std::ranges::any_of(player.Rows<thornvale::LimitTimeActivity_LimitTime>(),
                             [type](const auto& row) { return row->tpye == type; });
}

// What is arranged for the player, then the schedule's activities, as far as the week shows.
void Describe(Player& player, protos::GetAllActivityCalendar_S& reply) {
  for (const CalendarEntry& entry : player.Part<ActivityCalendar>().entries) {
    if (!StartsInTheWeek(player, entry.startTime)) continue;
    auto info = MakeRef<protos::ActivityInfo>();
    info->activityType = entry.activityType;
    info->startTime = entry.startTime;
    info->endTime = entry.endTime;
    info->showTime = entry.endTime;
    info->instanceId = entry.instanceId;
    info->giftGroupId = entry.giftGroupId;
    info->show = entry.show;
    reply.ActivityInfos.push_back(info);
  }
  for (const auto& scheduled : ScheduledActivities(player)) {
    if (StartsInTheWeek(player, scheduled->startTime) &&
        HasCalendarRow(player, scheduled->activityType))
      reply.ActivityInfos.push_back(scheduled);
  }
}

void SendCalendar(Player& player, const protos::GetAllActivityCalendar_C&,
                  protos::GetAllActivityCalendar_S& reply) {
  Describe(player, reply);
}

void SendAtLogin(Player& player, LoginData& login) {
  if (Profile(player).ageLevel < kCalendarLevel) return;
  auto calendar = MakeRef<protos::GetAllActivityCalendar_S>();
  Describe(player, *calendar);
  login.batch.activityDataBean->getAllActivityCalendar = calendar;
}

const Feature kActivityCalendar("activity_calendar", [](Registry& registry) {
  registry.Route(SendCalendar);
  registry.On(SendAtLogin);
});

}  // namespace
}  // namespace sandbox
