#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

// Amounts by kind, then by id.
using ExploreRewardTotals = std::map<AssetsType, std::map<int, int>>;

// The argument of "ExploreReceiveRewardView".
struct ExploreReceiveRewardArg {
  std::string text;
  ExploreRewardTotals totals;
  Callback<> callBack;
};

// Sums up what an expedition or an event granted and shows it in one popup.
struct ExploreReceiveRewardViewEx {
  // Nothing is shown, and the callback is not run, for no rewards.
  static void ShowExploreReward(const std::vector<Ref<protos::ExploreReward>>& reward,
                                Callback<> callBack);
  static void ShowEventExploreReward(int count, const std::vector<int32_t>& itemIds,
                                     const std::vector<int32_t>& itemCounts);
  // Throws when the count is not that of both lists.
  static std::map<int, int> CountToDic(int count, const std::vector<int32_t>& itemIds,
                                       const std::vector<int32_t>& itemCounts);
  static ExploreRewardTotals Totals(const std::vector<Ref<protos::ExploreReward>>& reward);
};

}  // namespace thornvale
