#include "core/class_registry.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/views/activity_calendar_view.h"

namespace thornvale {

void RegisterActivityCalendar(ClassRegistry& registry) {
  registry.Add<ActivityCalenderModule, IActivityCalender>();
  registry.Add<ActivityCalendarView>();
}

}  // namespace thornvale
