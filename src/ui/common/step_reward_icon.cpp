/*
 * A currency without a row in the icon table falls back on its ordinary icon; a count below 2
 * takes ItemNum1, any other ItemNum2.
 */
#include "ui/common/step_reward_icon.h"

#include "tables/GongGeGiftBag.h"
#include "ui/common/asset_icons.h"

namespace thornvale {

std::string StepRewardIcon(const AssetsEntry& reward, int rewardCount) {
  if (reward.type != AssetsType::Currency) return UIUtil::GetItemIcon(reward);
  const auto row = GongGeGiftBag_Icon::Get(reward.id);
  if (!row) return UIUtil::GetItemIcon(reward);
  return rewardCount < 2 ? row->ItemNum1 : row->ItemNum2;
}

}  // namespace thornvale
