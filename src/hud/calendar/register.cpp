#include "buildings/building_taps.h"
#include "core/class_registry.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/views/activity_calendar_view.h"
#include "player/user_data_module.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kCalendarLevel = 3;

void OpenCalendar(Handle<BuildingEvent>, const Ground_tile&) {
  if (Injected<IUserDataModule>()->GetSelfUser()->Level >= kCalendarLevel)
    OpenView("ActivityCalendarView");
}

}  // namespace

void RegisterActivityCalendar(ClassRegistry& registry) {
  registry.Add<ActivityCalenderModule, IActivityCalender>();
  registry.Add<ActivityCalendarView>();
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::ActivityCenter, OpenCalendar,
                               BuildingTaps::Feedback::First);
}

}  // namespace thornvale
