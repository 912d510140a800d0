/*
 * Derives costs and rewards from table rows by handing their text columns to ExpendInfo or
 * PropInfo. The tile overload also applies the player's multiple.
 */
#include "player/row_costs.h"

#include "core/game.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "player/user_multiple_data_module.h"
#include "tables/BuildingGift.h"
#include "tables/BuildingLock.h"
#include "tables/Goods.h"
#include "tables/Item.h"
#include "tables/Order.h"
#include "tables/ShopMall.h"

namespace thornvale {
namespace {

ExpendInfo CostOf(const std::string& text) {
  ExpendInfo cost;
  cost.InitByExpend(text);
  return cost;
}

}  // namespace

ExpendInfo GetExpendInfo(const BuildingLock_tile& row) {
  ExpendInfo cost = CostOf(row.expend);
  const AssetsEntry first = cost.GetAssetFirst(false);
  const Injected<UserMultipleDataModuleImpl> multiples;
  // The multiple applies only if the tile costs something, gives a reward, and the first asset of
  // its cost can be multiplied. Otherwise the plain cost is returned.
  if (first != AssetsEntry{} && !row.reward.empty() && multiples->IsCanMultiple(first)) {
    cost.GetMultipleAssets(multiples->curMultiple);
  }
  return cost;
}

// Looks at the raw text without parsing it.
bool HasExpend(const BuildingLock_tile& row) { return !row.expend.empty(); }
ExpendInfo GetExpendInfo(const BuildingGift_MonsterBuild& row) { return CostOf(row.Consume); }
ExpendInfo GetExpendInfo(const BuildingGift_MainCity& row) { return CostOf(row.otherCost); }

std::optional<PropInfo> GetRewardInfo(const Goods_goods& row) {
  const std::vector<PropInfo> rewards = PropInfo::ParseByContent(row.Reward);
  // Only the first reward counts. An empty result means that no part of the text could be read, so
  // callers must test the optional.
  if (!rewards.empty()) return rewards.front();
  LogError(Format("Goods_goods Reward not found. id = {0}", row.DefineID));
  return std::nullopt;
}

std::vector<PropInfo> GetExpendInfoList(const Goods_goods& row) {
  return PropInfo::ParseByContent(row.Needgoods);
}

std::string GetProsperFormat(const Item_items& row) { return "+ " + std::to_string(row.prosper); }
bool IsForVip(const Order_Tips& row) { return row.IsVip > 0; }
int GetPaySource(const ShopMall_Purchase& row) { return row.Source; }

}  // namespace thornvale
