/*
 * Holds the plain data reported about orders, each type listing its fields by name through a
 * visitor.
 */
#pragma once

#include <string>
#include <vector>

namespace thornvale {

struct AE_OrderAD {
  int orderid = 0;
  std::string orderStatus;

  // The names given to the visitor are the reported keys, so renaming a member need not change
  // them, but changing a string does.
  void Fields(auto& visit) {
    visit("orderid", orderid);
    visit("orderStatus", orderStatus);
  }
};

// What a deleted or a filled order was: texts of "id_count" and "Type_amount".
struct OrderRecord {
  std::string order_id;
  std::string quality;
  std::vector<std::string> consumables;
  std::string rewardItems;
  std::vector<std::string> rewardCurrency;

  void Fields(auto& visit) {
    visit("order_id", order_id);
    visit("quality", quality);
    visit("consumables", consumables);
    visit("rewardItems", rewardItems);
    visit("rewardCurrency", rewardCurrency);
  }
};

// Both add nothing to the record; the separate types tell a deleted order from a filled one.
struct AE_OrderDelete : OrderRecord {};
struct AE_OrderReward : OrderRecord {};

template <class Kind>
class IBoardOrder;
template <class Kind>
OrderRecord DescribeOrder(const IBoardOrder<Kind>& order);

}  // namespace thornvale
