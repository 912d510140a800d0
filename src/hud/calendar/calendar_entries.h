#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class IActivityCalender;

// What the calendar shows of an activity, from the tables of its own kind.
namespace CalendarEntries {

// The row's name key and icon; none for a kind whose table has no row for it.
std::optional<std::pair<std::string, std::string>> RowNameAndIcon(
    const protos::ActivityInfo& info, const Ref<LimitTimeActivity_LimitTime>& config);
// The detail panel's title and description keys.
std::optional<std::pair<std::string, std::string>> TitleAndDesc(
    const protos::ActivityInfo& info, const Ref<LimitTimeActivity_LimitTime>& config);
// Every reward that the activity can give, merged by kind and id.
std::vector<AssetsEntry> Rewards(const IActivityCalender& calendar,
                                 const protos::ActivityInfo& info);

}  // namespace CalendarEntries

}  // namespace thornvale
