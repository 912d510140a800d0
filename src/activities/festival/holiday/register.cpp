#include "activities/festival/holiday/views/holiday_view.h"
#include "activities/festival/holiday_data_module.h"
#include "core/class_registry.h"
#include "hud/calendar/activity_calender_module.h"

namespace thornvale {

void RegisterHoliday(ClassRegistry& registry) {
  registry.Add<HolidayDataModule>();
  registry.Add<HolidayView>();
  registry.Add<HolidayView_GiftItem>();
  ActivityCalenderModule::AddOpener(ActivityType::Holiday,
                                    [] { ActivityCalenderModule::OpenIfBuilt("HolidayView"); });
}

}  // namespace thornvale
