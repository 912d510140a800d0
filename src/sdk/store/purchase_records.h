#pragma once

#include <string>
#include <vector>

#include "util/assets_entry.h"

namespace thornvale {

// What one blind box of a purchase turned out to hold.
struct BoxRandom {
  int blindBoxId = 0;
  std::vector<AssetsEntry> assets;

  void Fields(auto& visit) {
    visit("blindBoxId", blindBoxId);
    visit("assets", assets);
  }
};

// The store's result of one payment.
struct PurchaseUpdate {
  int resultCode = 0;
  std::string productId;  // The purchase id, as decimal text.
  std::string insideOrderId;
  int64_t insideSid = 0;
  std::string orderId;  // The store's own.
  int purchaseState = 0;
  // What the server granted beyond the row's own contents, and what its blind boxes held.
  std::vector<AssetsEntry> assets;
  std::vector<BoxRandom> boxRandomList;

  void Fields(auto& visit) {
    visit("assets", assets);
    visit("boxRandomList", boxRandomList);
    visit("resultCode", resultCode);
    visit("productId", productId);
    visit("insideOrderId", insideOrderId);
    visit("insideSid", insideSid);
    visit("orderId", orderId);
    visit("purchaseState", purchaseState);
  }
};

struct Product {
  std::string productId;
  std::string price;

  void Fields(auto& visit) {
    visit("productId", productId);
    visit("price", price);
  }
};

// The store's prices.
struct ProductList {
  std::vector<Product> list;

  void Fields(auto& visit) { visit("list", list); }
};

// A store purchase starts.
struct AE_CreateOrder_Star {
  int purchaseId = 0;
  int currencyUnit = 0;
  std::string pay_amount;
  int platform = 0;

  void Fields(auto& visit) {
    visit("purchaseId", purchaseId);
    visit("currencyUnit", currencyUnit);
    visit("pay_amount", pay_amount);
    visit("platform", platform);
  }
};

// The game server has made the order.
struct AE_CreateOrder_End {
  int purchaseId = 0;
  int64_t insideSid = 0;
  std::string insideOrderId;

  void Fields(auto& visit) {
    visit("purchaseId", purchaseId);
    visit("insideSid", insideSid);
    visit("insideOrderId", insideOrderId);
  }
};

// A purchase has completed.
struct AE_PayRechargePurchase {
  std::string order_id, pay_amount, pay_package_id, pay_packag_name;
  bool pay_first = false;
  int order_state = 0, order_result = 0, pay_result = 0, is_paper_gift = 0, paper_count = 0;

  void Fields(auto& visit) {
    visit("order_id", order_id);
    visit("pay_amount", pay_amount);
    visit("pay_package_id", pay_package_id);
    visit("pay_packag_name", pay_packag_name);
    visit("pay_first", pay_first);
    visit("order_state", order_state);
    visit("order_result", order_result);
    visit("pay_result", pay_result);
    visit("is_paper_gift", is_paper_gift);
    visit("paper_count", paper_count);
  }
};

}  // namespace thornvale
