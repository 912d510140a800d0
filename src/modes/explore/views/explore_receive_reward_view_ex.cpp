/*
 * Opens the reward popup either from a list of typed rewards or from parallel lists of item ids
 * and counts. Both are first summed by kind and id, so an id granted twice becomes one cell with
 * the joint amount.
 */
#include "modes/explore/views/explore_receive_reward_view_ex.h"

#include <stdexcept>

#include "protos/explore.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kViewKey[] = "ExploreReceiveRewardView";

}  // namespace

// Missing kinds and ids start at 0 through operator[], so two entries of one item with 2 and 3 end
// as a single 5.
ExploreRewardTotals ExploreReceiveRewardViewEx::Totals(
    const std::vector<Ref<protos::ExploreReward>>& reward) {
  ExploreRewardTotals totals;
  for (const Ref<protos::ExploreReward>& entry : reward)
    totals[static_cast<AssetsType>(entry->assetType)][entry->assetId] += entry->assetNum;
  return totals;
}

void ExploreReceiveRewardViewEx::ShowExploreReward(
    const std::vector<Ref<protos::ExploreReward>>& reward, Callback<> callBack) {
  if (reward.empty()) return;
  OpenView(kViewKey, ExploreReceiveRewardArg{{}, Totals(reward), std::move(callBack)});
}

void ExploreReceiveRewardViewEx::ShowEventExploreReward(int count,
                                                        const std::vector<int32_t>& itemIds,
                                                        const std::vector<int32_t>& itemCounts) {
  // The lists carry no kind, so all of it is counted as items. No callback is passed, and empty
  // lists with a count of 0 still open the popup.
  ExploreRewardTotals totals{{AssetsType::Item, CountToDic(count, itemIds, itemCounts)}};
  OpenView(kViewKey, ExploreReceiveRewardArg{{}, std::move(totals), {}});
}

std::map<int, int> ExploreReceiveRewardViewEx::CountToDic(int count,
                                                          const std::vector<int32_t>& itemIds,
                                                          const std::vector<int32_t>& itemCounts) {
  // Checked before summing, as the two lists are paired by index. Ids {5, 5, 8} with counts {1, 2,
  // 4} and a count of 3 give 5 -> 3 and 8 -> 4.
  if (count != static_cast<int>(itemIds.size()) || count != static_cast<int>(itemCounts.size()))
    throw std::invalid_argument("count is not that of the item lists");
  std::map<int, int> items;
  for (int index = 0; index < count; ++index) items[itemIds.at(index)] += itemCounts.at(index);
  return items;
}

}  // namespace thornvale
