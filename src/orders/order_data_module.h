#pragma once

#include <string>
#include <vector>

#include "orders/delivery_board.h"
#include "orders/order_data.h"

namespace thornvale {

// How many orders were filled on a day of the year.
struct OrderVipTimes {
  int Item1 = 0;
  int Item2 = 0;

  void Fields(auto& visit) {
    visit("Item1", Item1);
    visit("Item2", Item2);
  }
};

using ReceiveStatus = DeliveryBoard<PierOrders>::ReceiveStatus;

// The orders of the pier's board.
class OrderDataModule : public DeliveryBoard<PierOrders> {
 public:
  std::string GetPopMessage() const;

  // Refused without a request while the boat is out, or the order waits, lacks goods, or is
  // being filled or deleted.
  Task<bool> TryCompletedOrder(int orderId);
  Task<bool> TryDelOrder(int orderId) { return SendDelete(orderId); }
  void TryRestoreOrder(int orderId, bool isUseDiamond, Callback<void(bool, int)> callBack) {
    SendRestore(orderId, isUseDiamond, std::move(callBack));
  }
  Task<std::pair<bool, int>> TryRestoreOrder(int orderId, bool isUseDiamond) {
    return SendRestore(orderId, isUseDiamond);
  }
  void TryRefreshOrder(int orderId) { SendRestore(orderId, false, {}); }

  // For the beginner guide's local mode.
  void LocalOrderUpdate(const Ref<protos::Order>& transData);
  void SaveOrder2Local();

  void TryStartGuideOnFinishOrderByTimes();

 protected:
  void UpdateData(const Ref<protos::Order>& transData, bool hasLoginSyncAllData) override;
  void InitTips() override;

 private:
  static void RefreshBoardReds();

  std::vector<Ref<Order_Tips>> _normalTips;
  std::vector<Ref<Order_Tips>> _vipTips;
};

}  // namespace thornvale
