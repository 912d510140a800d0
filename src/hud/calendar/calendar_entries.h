#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"
#include "util/string_extension.h"

namespace thornvale {

class IActivityCalender;

// What the calendar shows of an activity, from the tables of its own kind.
namespace CalendarEntries {

using Texts = std::optional<std::pair<std::string, std::string>>;

// A kind of activity that names and rewards itself in the calendar, from its feature's
// register.cpp. A part left null is the calendar's own: the activity row's name, icon and texts,
// and no rewards.
struct Kind {
  Texts (*rowNameAndIcon)(const protos::ActivityInfo& info,
                          const Ref<LimitTimeActivity_LimitTime>& config) = nullptr;
  Texts (*titleAndDesc)(const protos::ActivityInfo& info,
                        const Ref<LimitTimeActivity_LimitTime>& config) = nullptr;
  void (*rewards)(const IActivityCalender& calendar, const protos::ActivityInfo& info,
                  std::vector<AssetsEntry>& into) = nullptr;
};
void AddKind(ActivityType type, Kind kind);

// Merges `assets` into `into` by kind and id, as the calendar does.
void MergeInto(const IActivityCalender& calendar, std::vector<AssetsEntry>& into,
               const std::vector<AssetsEntry>& assets);

// Each row of the table that `match` picks adds the assets of its `cell`.
template <class Row, class Match, class Cell>
void AddRows(const IActivityCalender& calendar, std::vector<AssetsEntry>& into, Match match,
             Cell cell);
template <class Row>
void AddGroupRows(const IActivityCalender& calendar, std::vector<AssetsEntry>& into, int group,
                  int32_t Row::* groupColumn, std::string Row::* cell);

// The row's name key and icon; none for a kind whose table has no row for it.
std::optional<std::pair<std::string, std::string>> RowNameAndIcon(
    const protos::ActivityInfo& info, const Ref<LimitTimeActivity_LimitTime>& config);
// The detail panel's title and description keys.
std::optional<std::pair<std::string, std::string>> TitleAndDesc(
    const protos::ActivityInfo& info, const Ref<LimitTimeActivity_LimitTime>& config);
// Every reward that the activity can give, merged by kind and id.
std::vector<AssetsEntry> Rewards(const IActivityCalender& calendar,
                                 const protos::ActivityInfo& info);

template <class Row, class Match, class Cell>
void AddRows(const IActivityCalender& calendar, std::vector<AssetsEntry>& into, Match match,
             Cell cell) {
  for (const auto& row : Row::All()) {
    if (match(*row)) MergeInto(calendar, into, CovertToMultAssets(cell(*row)));
  }
}

// Each row of the table whose `groupColumn` holds the group adds the assets of its `cell`.
template <class Row>
void AddGroupRows(const IActivityCalender& calendar, std::vector<AssetsEntry>& into, int group,
                  int32_t Row::* groupColumn, std::string Row::* cell) {
  AddRows<Row>(
      calendar, into, [&](const Row& row) { return row.*groupColumn == group; },
      [&](const Row& row) { return row.*cell; });
}

// A score ladder's rows of a gift group: the items of its score steps and the rewards of its
// ranks.
template <class ScoreData, class ScoreReward>
void AddScoreLadderRows(const IActivityCalender& calendar, std::vector<AssetsEntry>& into,
                        int group) {
  AddGroupRows(calendar, into, group, &ScoreData::Gid, &ScoreData::Item);
  AddGroupRows(calendar, into, group, &ScoreReward::GroupID, &ScoreReward::Reward);
}

}  // namespace CalendarEntries

}  // namespace thornvale
