/*
 * Registers the three-grid and six-grid gifts: their modules, icons, views and tiles go to the
 * class registry, and their activity types to the calendar. The calendar gets an opener for each
 * type and one shared function that lists the rewards.
 */
#include "activities/gifts/step/step_gift_modules.h"
#include "activities/gifts/step/views/step_gift_board_view.h"
#include "activities/gifts/step/views/step_gift_icons.h"
#include "activities/gifts/step/views/step_gift_tiles.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/class_registry.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/calendar_entries.h"
#include "protos/activity_records.h"
#include "tables/GongGeGiftBag.h"

namespace thornvale {

namespace {

// The calendar shows what the bags of the gift's group hold.
void StepGiftRewards(const IActivityCalender& calendar, const protos::ActivityInfo& info,
                     std::vector<AssetsEntry>& into) {
  // The activity's giftGroupId picks the bag rows whose GID matches, and their itemContent
  // supplies the rewards added to the caller's list.
  CalendarEntries::AddGroupRows(calendar, into, info.giftGroupId, &GongGeGiftBag_Data::GID,
                                &GongGeGiftBag_Data::itemContent);
}

}  // namespace

void RegisterStepGifts(ClassRegistry& registry) {
  registry.Add<ThreegridactivityModule>();
  registry.Add<SixgridactivityModule>();
  registry.Add<ThreegridIcon>();
  registry.Add<SixgridIcon>();
  registry.Add<ThreegridactivityView>();
  registry.Add<SixgridactivityView>();
  registry.Add<ThreegridactivityItem1>();
  registry.Add<ThreegridactivityItem2>();
  registry.Add<ThreegridactivityItem3>();
  registry.Add<ThreegridactivityItem4>();
  registry.Add<ThreegridactivityItem5>();
  registry.Add<ThreegridactivityItem6>();
  registry.Add<SixgridactivityItem1>();
  registry.Add<SixgridactivityItem2>();
  registry.Add<SixgridactivityItem3>();
  registry.Add<SixgridactivityItem4>();
  // Both openers lead to the same OperatingCenterView, and only the itemtype in the view data
  // tells it which gift to show. The lambdas capture nothing, so they may be kept after this
  // function returns.
  ActivityCalenderModule::AddOpener(ActivityType::THREE_GIFT, [] {
    ActivityCalenderModule::OpenIfBuilt(
        "OperatingCenterView",
        OperatingCenterViewData{.itemtype = OperatingItemType::Threegridactivity});
  });
  ActivityCalenderModule::AddOpener(ActivityType::SIX_GIFT, [] {
    ActivityCalenderModule::OpenIfBuilt(
        "OperatingCenterView",
        OperatingCenterViewData{.itemtype = OperatingItemType::Sixgridactivity});
  });
  // Both types read their bags from the same table, so one reward function serves them.
  for (const ActivityType type : {ActivityType::THREE_GIFT, ActivityType::SIX_GIFT}) {
    CalendarEntries::AddKind(type, {.rewards = StepGiftRewards});
  }
}

}  // namespace thornvale
