/*
 * Makes the holiday's data module, window and gift cell known to the class registry, then ties the
 * holiday into the activity calendar. One call there opens the window by its class name, the other
 * supplies the reward rows of the holiday's entry.
 */
#include "activities/festival/holiday/views/holiday_view.h"
#include "activities/festival/holiday_data_module.h"
#include "core/class_registry.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/calendar_entries.h"
#include "protos/activity_records.h"
#include "tables/HolidayActivity.h"

namespace thornvale {

namespace {

// The calendar shows the rewards of the fair's groups for a new player.
void HolidayRewards(const IActivityCalender& calendar, const protos::ActivityInfo& info,
                    std::vector<AssetsEntry>& into) {
  CalendarEntries::AddGroupRows(calendar, into, info.giftGroupId,
                                &HolidayActivity_RewardGroups::GroupId,
                                &HolidayActivity_RewardGroups::NewUserRewards);
}

}  // namespace

void RegisterHoliday(ClassRegistry& registry) {
  registry.Add<HolidayDataModule>();
  registry.Add<HolidayView>();
  registry.Add<HolidayView_GiftItem>();
  // The opener hands over no gift data, so HolidayView has to cope with being opened before the
  // data is held.
  ActivityCalenderModule::AddOpener(ActivityType::Holiday,
                                    [] { ActivityCalenderModule::OpenIfBuilt("HolidayView"); });
  CalendarEntries::AddKind(ActivityType::Holiday, {.rewards = HolidayRewards});
}

}  // namespace thornvale
