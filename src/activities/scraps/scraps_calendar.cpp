/*
 * Supplies the calendar with names, icons, descriptions and rewards for two kinds of activity, the
 * scraps paper and the scraps pass. AddScrapsToTheCalendar registers one set of callbacks for each
 * kind, and the calendar's code then calls them with the activity's record. The text callbacks
 * look up table rows and give no value when the row is missing. The reward callbacks merge into a
 * list owned by the caller.
 */
#include "activities/scraps/scraps_calendar.h"

#include "activities/scraps/scraps_data.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/calendar_entries.h"
#include "protos/activity_records.h"
#include "tables/LimitTimeActivity.h"
#include "tables/ScrapsPaper.h"

namespace thornvale {
namespace {

using CalendarEntries::Texts;

// Both the type and the background id must match, and the first such row wins. Null makes the two
// text callbacks below return no value.
Ref<LimitTimeActivity_ChangeBg> ChangeBg(const protos::ActivityInfo& info) {
  for (const auto& row : LimitTimeActivity_ChangeBg::All()) {
    if (row->ActivityType == info.activityType && row->BgId == info.show) return row;
  }
  return nullptr;
}

Texts PaperNameAndIcon(const protos::ActivityInfo& info, const Ref<LimitTimeActivity_LimitTime>&) {
  if (const auto row = ChangeBg(info)) return std::pair{row->tileDesc, row->CupBG};
  return std::nullopt;
}

Texts PaperTitleAndDesc(const protos::ActivityInfo& info, const Ref<LimitTimeActivity_LimitTime>&) {
  if (const auto row = ChangeBg(info)) return std::pair{row->tileDesc, row->ActivityDesc};
  return std::nullopt;
}

// The gifts and milestones of the group, each with its placeholder replaced as the collection
// itself shows it.
void PaperRewards(const IActivityCalender& calendar, const protos::ActivityInfo& info,
                  std::vector<AssetsEntry>& into) {
  const int group = info.giftGroupId;
  for (const auto& gift : ScrapsPaper_ScoreData::All()) {
    if (gift->Gid == group)
      calendar.MergeAllAssets(into, ScrapsConst::CovertToMultAssets(*gift, info.instanceId));
  }
  for (const auto& milestone : ScrapsPaper_ScoreReward::All()) {
    if (milestone->GroupID == group)
      calendar.MergeAllAssets(into, ScrapsConst::CovertToMultAssets(*milestone));
  }
}

Texts PassNameAndIcon(const protos::ActivityInfo& info, const Ref<LimitTimeActivity_LimitTime>&) {
  // The row name comes from the theme that the record shows, while the title further down comes
  // from the pass's own gift group, so the two lookups use different ids.
  if (const auto row = ScrapsPaper_ThemeConfig::Get(info.show)) {
    return std::pair{row->tileDesc, row->CupBG};
  }
  return std::nullopt;
}

Texts PassTitleAndDesc(const protos::ActivityInfo& info, const Ref<LimitTimeActivity_LimitTime>&) {
  if (const auto row = ScrapsPaper_BpConfig::Get(info.giftGroupId)) {
    return std::pair{row->name, row->TipDesc};
  }
  return std::nullopt;
}

// Entries of the replaced item become the replacement, their count multiplied.
void Replace(std::vector<AssetsEntry>& list) {
  // The rules run one after another over the same list, so a later rule can match what an earlier
  // one produced; the order of the table's rows therefore matters.
  for (const auto& rule : ScrapsPaper_RewardReplaceConfig::All()) {
    for (AssetsEntry& entry : list) {
      if (entry.id != rule->ItemId) continue;
      // The right side is built before the assignment, so the old count is still read: 2 of the
      // replaced item with a ReplaceCoe of 3 become 6 of the replacement.
      entry = {static_cast<AssetsType>(rule->ReplaceType), rule->ReplaceId,
               entry.count * rule->ReplaceCoe};
    }
  }
}

// The levels' rewards in the columns of the running pass's variant.
void PassRewards(const IActivityCalender& calendar, const protos::ActivityInfo& info,
                 std::vector<AssetsEntry>& into) {
  const int group = info.giftGroupId;
  for (const auto& row : ScrapsPaper_BpData::All()) {
    if (row->Gid != group) continue;
    // The unqualified function parses a reward text; the overloads in ScrapsConst take table rows
    // instead. Replacement comes before merging, so that amounts are merged under the item finally
    // given and entries already in the caller's list are not touched.
    auto free = CovertToMultAssets(ScrapsConst::RewardText(*row, false));
    auto paid = CovertToMultAssets(ScrapsConst::RewardText(*row, true));
    Replace(free);
    Replace(paid);
    calendar.MergeAllAssets(into, free);
    calendar.MergeAllAssets(into, paid);
  }
  // The small and final rewards belong to the pass as a whole, so they are merged once, outside
  // the loop over levels, and as their texts give them.
  if (const auto config = ScrapsPaper_BpConfig::Get(group)) {
    calendar.MergeAllAssets(into, CovertToMultAssets(config->smallReward));
    calendar.MergeAllAssets(into, CovertToMultAssets(config->finalRewardItems));
  }
}

}  // namespace

void AddScrapsToTheCalendar() {
  CalendarEntries::AddKind(ActivityType::Scraps, {.rowNameAndIcon = PaperNameAndIcon,
                                                  .titleAndDesc = PaperTitleAndDesc,
                                                  .rewards = PaperRewards});
  CalendarEntries::AddKind(ActivityType::CopyBp, {.rowNameAndIcon = PassNameAndIcon,
                                                  .titleAndDesc = PassTitleAndDesc,
                                                  .rewards = PassRewards});
}

}  // namespace thornvale
