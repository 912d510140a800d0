#include "activities/festival/holiday/views/holiday_view.h"
#include "activities/festival/holiday_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterHoliday(ClassRegistry& registry) {
  registry.Add<HolidayDataModule>();
  registry.Add<HolidayView>();
  registry.Add<HolidayView_GiftItem>();
}

}  // namespace thornvale
