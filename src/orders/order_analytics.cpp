#include "orders/order_analytics.h"

#include "engine/base/format.h"
#include "orders/order_data.h"

namespace thornvale {

OrderRecord DescribeOrder(const IOrderData& order) {
  OrderRecord record;
  record.order_id = std::to_string(order.Id());
  record.quality = EnumName(static_cast<OrderQuality>(order.Quality()));
  for (const auto& [item, count] : order.Consumables())
    record.consumables.push_back(Format("{0}_{1}", item, count));
  record.rewardItems = Format("{0}_{1}", order.RewardItem().first, order.RewardItem().second);
  for (const auto& [type, amount] : order.RewardCurrencies())
    record.rewardCurrency.push_back(Format("{0}_{1}", EnumName(type), amount));
  return record;
}

}  // namespace thornvale
