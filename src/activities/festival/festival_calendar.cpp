/*
 * Registers, for two activity types, the functions that give the calendar what an activity's entry
 * shows. The gift group id in the activity's info keys the table lookups here. Christmas supplies
 * rewards only, while the other festivals also supply a name, an icon and texts.
 */
#include "activities/festival/festival_calendar.h"

#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/calendar_entries.h"
#include "protos/activity_records.h"
#include "tables/FestivalActivity.h"
#include "tables/LimitTimeActivity.h"

namespace thornvale {
namespace {

using CalendarEntries::Texts;

void FestivalRewards(const IActivityCalender& calendar, const protos::ActivityInfo& info,
                     std::vector<AssetsEntry>& into) {
  // Both calls fill the same list, with the stage rewards before the rewards for raising stages.
  CalendarEntries::AddGroupRows(calendar, into, info.giftGroupId,
                                &FestivalActivity_StageReward_Stage::GroupId,
                                &FestivalActivity_StageReward_Stage::Reward);
  CalendarEntries::AddGroupRows(calendar, into, info.giftGroupId,
                                &FestivalActivity_Reward_Stage::GroupId,
                                &FestivalActivity_Reward_Stage::Reward);
}

// A festival without a stage of its own goes by its activity's name.
Texts FestivalNameAndIcon(const protos::ActivityInfo& info,
                          const Ref<LimitTimeActivity_LimitTime>& config) {
  if (const auto row = FestivalActivity_Config_Stage::Get(info.giftGroupId)) {
    return std::pair{row->Title, row->GiftIcon};
  }
  // Reached only when the group has no stage row; with no activity row either, the answer is
  // nullopt.
  if (config) return std::pair{config->name, config->descIcon1};
  return std::nullopt;
}

// Tries its tables in the same order as FestivalNameAndIcon, so one festival's name and title
// agree; keep the two in step.
Texts FestivalTitleAndDesc(const protos::ActivityInfo& info,
                           const Ref<LimitTimeActivity_LimitTime>& config) {
  if (const auto row = FestivalActivity_Config_Stage::Get(info.giftGroupId)) {
    return std::pair{row->Title, row->Desc};
  }
  if (config) return std::pair{config->name, config->desc1};
  return std::nullopt;
}

}  // namespace

void AddFestivalsToTheCalendar() {
  CalendarEntries::AddKind(ActivityType::Christmas, {.rewards = FestivalRewards});
  CalendarEntries::AddKind(ActivityType::FestivalActivity, {.rowNameAndIcon = FestivalNameAndIcon,
                                                            .titleAndDesc = FestivalTitleAndDesc,
                                                            .rewards = FestivalRewards});
}

}  // namespace thornvale
