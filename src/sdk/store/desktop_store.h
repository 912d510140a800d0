#pragma once

#include <string>
#include <vector>

namespace thornvale {

// The desktop's store. It asks the player to confirm each payment in a sheet that says that no
// money moves, has the sandbox confirm the order, and answers on OnPayUpdate as a phone's store.
class DesktopStore {
 public:
  // Result codes of a payment.
  static constexpr int kOk = 0;
  static constexpr int kUserCanceled = 1;
  static constexpr int kError = 6;

  // Takes {"insideOrderId", "insideSid", "productID", "paytype"}.
  static void Pay(const std::string& payment);
  // Answers the prices of these products on OnUpdateLocalPrice.
  static void QuerySkuDetails(const std::vector<std::string>& productIds, const std::string& kind);
  // The details of a product as JSON, or empty for one that the store does not sell.
  static std::string GetSkuData(const std::string& productId);
};

}  // namespace thornvale
