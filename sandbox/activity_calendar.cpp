// The calendar of the coming days' activities, sent with the login from the calendar's level on and
// whenever the client asks.
#include "sandbox/activity_calendar.h"

#include "sandbox/activities.h"

#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/login_data.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

constexpr int kCalendarLevel = 3;

// What is arranged for the player, then the schedule's activities.
void Describe(Player& player, protos::GetAllActivityCalendar_S& reply) {
  for (const CalendarEntry& entry : player.Part<ActivityCalendar>().entries) {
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
  for (const auto& scheduled : ScheduledActivities(player))
    reply.ActivityInfos.push_back(scheduled);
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
