/*
 * Turns an order of either board into a flat record of texts for analytics. The template body
 * stays in this file, so each board that uses it needs an explicit instantiation at the end.
 */
#include "orders/order_analytics.h"

#include "engine/base/format.h"
#include "orders/beach_market_data.h"
#include "orders/order_data.h"

namespace thornvale {
namespace {

// The overloads let one loop serve both boards: a currency key is written by its name, an item key
// as its number.
std::string KeyText(CurrencyType currency) { return EnumName(currency); }
std::string KeyText(int itemId) { return std::to_string(itemId); }

}  // namespace

template <class Kind>
OrderRecord DescribeOrder(const IBoardOrder<Kind>& order) {
  OrderRecord record;
  record.order_id = std::to_string(order.Id());
  record.quality = EnumName(static_cast<typename Kind::Quality>(order.Quality()));
  // Item 1001 needed 3 times becomes "1001_3".
  for (const auto& [item, count] : order.Consumables())
    record.consumables.push_back(Format("{0}_{1}", item, count));
  record.rewardItems = Format("{0}_{1}", order.RewardItem().first, order.RewardItem().second);
  for (const auto& [key, amount] : order.RewardCurrencies())
    record.rewardCurrency.push_back(Format("{0}_{1}", KeyText(key), amount));
  return record;
}

template OrderRecord DescribeOrder(const IBoardOrder<PierOrders>&);
template OrderRecord DescribeOrder(const IBoardOrder<BeachOrders>&);

}  // namespace thornvale
