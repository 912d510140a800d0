/*
 * Decides what the calendar shows of an activity: the row's name and icon, the detail panel's
 * texts and the reward list. AddKind fills a map of function pointers by activity type, and the
 * three lookups try a type's own function before the built-in cases, except that Rewards handles
 * the champion types first. Rewards are gathered from table rows into one list through the
 * calendar's merge.
 */
#include "hud/calendar/calendar_entries.h"

#include <map>

#include "engine/base/text.h"
#include "hud/calendar/activity_calender_module.h"
#include "instances/table_extension.h"
#include "protos/activity_records.h"
#include "services/activities/activity_type.h"
#include "tables/Champion.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tables/TimeLimitDuplicate.h"
#include "util/string_extension.h"

namespace thornvale::CalendarEntries {
namespace {

using Type = ActivityType;

// Added before the game starts, the same for every run.
std::map<ActivityType, Kind>& Kinds() {
  // Built at the first call, so AddKind also works from another file's static initialiser.
  static std::map<ActivityType, Kind> kinds;
  return kinds;
}

const Kind* KindOf(int type) {
  const auto found = Kinds().find(static_cast<ActivityType>(type));
  return found == Kinds().end() ? nullptr : &found->second;
}

// Rewards asks this before it looks at Kinds, so a rewards function registered for one of these
// types is not called. 9 is in the set, 10 is not.
bool IsChampionKind(int type) {
  return type == 1 || (type >= 7 && type <= 9) || type == 11 || type == 12 || type == 25 ||
         (type >= 27 && type <= 33) || type == 35 || (type >= 50 && type <= 53);
}

void AddChampion(const IActivityCalender& calendar, std::vector<AssetsEntry>& into, int type) {
  for (const auto& row : Champion_Data::All()) {
    if (row->Type != type) continue;
    // Each part between semicolons is converted on its own. Rows are picked by type alone, so two
    // activities of one type list the same rewards.
    for (const auto& piece : Split(row->GroupReward, ';')) {
      calendar.MergeAllAssets(into, CovertToMultAssets(piece));
    }
  }
  AddRows<Champion_TimeLimit>(
      calendar, into, [type](const auto& row) { return row.Type == type; },
      [](const auto& row) { return row.RewardItemTeam; });
}

}  // namespace

// A second call for a type replaces its whole Kind, including parts that the new one leaves null.
void AddKind(ActivityType type, Kind kind) { Kinds().insert_or_assign(type, kind); }

void MergeInto(const IActivityCalender& calendar, std::vector<AssetsEntry>& into,
               const std::vector<AssetsEntry>& assets) {
  calendar.MergeAllAssets(into, assets);
}

Texts RowNameAndIcon(const protos::ActivityInfo& info,
                     const Ref<LimitTimeActivity_LimitTime>& config) {
  // A registered function's answer is final: its nullopt is returned without trying `config`.
  if (const Kind* kind = KindOf(info.activityType); kind && kind->rowNameAndIcon) {
    return kind->rowNameAndIcon(info, config);
  }
  if (static_cast<Type>(info.activityType) == Type::Duplicate) {
    const auto row = Instance_Data::Get(info.instanceId);
    if (row && config) return std::pair{TableExtension::Title(*row), config->descIcon1};
    return std::nullopt;
  }
  if (config) return std::pair{config->name, config->descIcon1};
  return std::nullopt;
}

Texts TitleAndDesc(const protos::ActivityInfo& info,
                   const Ref<LimitTimeActivity_LimitTime>& config) {
  if (const Kind* kind = KindOf(info.activityType); kind && kind->titleAndDesc) {
    return kind->titleAndDesc(info, config);
  }
  if (config) return std::pair{config->name, config->desc1};
  return std::nullopt;
}

std::vector<AssetsEntry> Rewards(const IActivityCalender& calendar,
                                 const protos::ActivityInfo& info) {
  std::vector<AssetsEntry> rewards;
  const int type = info.activityType;
  if (IsChampionKind(type)) {
    AddChampion(calendar, rewards, type);
    return rewards;
  }
  if (const Kind* kind = KindOf(type); kind && kind->rewards) {
    kind->rewards(calendar, info, rewards);
    return rewards;
  }
  if (static_cast<Type>(type) == Type::Duplicate) {
    AddRows<TimeLimitDuplicate_Ranking>(
        calendar, rewards, [&info](const auto& row) { return row.DupID == info.instanceId; },
        [](const auto& row) { return row.Reward; });
  }
  return rewards;
}

}  // namespace thornvale::CalendarEntries
