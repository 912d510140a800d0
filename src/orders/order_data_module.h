#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/synced_data_module.h"
#include "engine/base/observable.h"
#include "orders/order_data.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

class ExpendDiscountInfo;
class ISdkService;

// Boat trips still to be shown, and when that was saved (Unix seconds).
struct BoatLocalData {
  int64_t Item1 = 0;
  int Item2 = 0;

  void Fields(auto& visit) {
    visit("Item1", Item1);
    visit("Item2", Item2);
  }
};

// How many orders were filled on a day of the year.
struct OrderVipTimes {
  int Item1 = 0;
  int Item2 = 0;

  void Fields(auto& visit) {
    visit("Item1", Item1);
    visit("Item2", Item2);
  }
};

// Whether the order that the boat took away has arrived, and which one.
using ReceiveStatus = std::pair<bool, Ref<IOrderData>>;

// The orders of the pier's board, as the server deals them. An update replaces an order by its id;
// orders are never removed one by one. While the boat is out, no order can be filled.
class OrderDataModule : public SyncNetSystemDataModule<protos::Order> {
 public:
  using Orders = engine::ObservableMap<int, Ref<IOrderData>>;

  void SetUp() override;
  void ShutDown() override;
  void ClearAllData(bool isShutDown) override;
  void handleEvent(const EventObject& eventObject) override;

  const Orders& AllOrders() const { return _allOrders; }
  Orders& AllOrders() { return _allOrders; }
  engine::Observable<ReceiveStatus>& IsCanReceiveStatus() { return _isCanReceiveStatus; }
  bool isCanReceiveStatus() const { return _isCanReceiveStatus.Get().first; }

  int GetCanCompletedOrderCount() const;
  int GetRedNumFromOrder(const std::string& sid) const;
  Ref<IOrderData> GetFirstCompletedOrder() const;
  bool IsLock() const { return HasDeliverOrder(); }
  bool HasDeliverOrder() const;
  int LockTimer() const { return _lockTimer; }
  float OrderDeliverTime() const { return _orderDeliverTime; }
  float GetDeliverTime() const;
  float GetDeliverFillAmount() const;
  bool IsQuicklyDeliver() const;
  bool IsPayOrderBuff() const;
  std::string GetDeliverStateDesc() const;
  std::string GetRefreshButtonDesc() const;
  std::string GetPopMessage() const;
  bool HasOrderVip() const;
  bool IsOrderVipAvailable() const;
  bool HasMonthCard() const;
  int GetRedCountCallBack(const std::string& sid) const;

  Task<bool> TryCompletedOrder(int orderId);
  Task<bool> TryDelOrder(int orderId);
  void TryDeleteOrder(Ref<IOrderData> orderData);
  void TryRestoreOrder(int orderId, bool isUseDiamond, Callback<void(bool, int)> callBack);
  Task<std::pair<bool, int>> TryRestoreOrder(int orderId, bool isUseDiamond);
  void TryRefreshOrder(int orderId) { TryRestoreOrder(orderId, false, {}); }
  // The boat's reward needs no request; the board opens after it.
  Task<> ReceiveOrderReward();

  // For the beginner guide's local mode.
  void LocalOrderUpdate(const Ref<protos::Order>& transData);
  void SaveOrder2Local();
  void ForceEndOfVoyageInGuide();

  const BoatLocalData& GetBoatLocalData() const { return _boatLocalData; }
  void SetMonthCardEffLocalData(bool isAdd);
  void SetMonthCardEffLocalDataNum(int num);
  void SaveMonthCardEffLocalDataTime();

  void TryStartGuideOnFinishOrderByTimes();
  void TryStartGuide(const std::string& guideGroup);
  void TryStartGuideOnCloseMonthCardView() {}
  void TryStartGuideOnDeleteOrder() {}
  bool TryStartGuideOnFinishGoldRewardOrder() { return false; }

  // Kept between openings of the board.
  int LastSelectIndex = 0;
  int LastOrderId = 0;
  // False while a completion is under way.
  bool IsOrderTaskInteractable = true;
  int SmallBoatEntityID = 0;
  int BigBoatEntityID = 0;
  Handle<Node> SmallShipRoot;
  Handle<Node> BigShipRoot;

 protected:
  void UpdateData(const Ref<protos::Order>& transData, bool hasLoginSyncAllData) override;

 private:
  void StoreOrders(const protos::Order& transData);
  void SetReceiveStatus(const protos::Order& transData);
  void OnItemCountChanged();
  void InitTips();
  void CloseDeliverTimer(bool trigger);
  void OpenDeliverTimer(Ref<IOrderData> delivered, bool announce);
  void LoadBoatLocalData();
  Ref<OrderData> FindOrder(int orderId) const;
  Ref<ExpendDiscountInfo> FirstOrderBuff() const;
  static void RefreshBoardReds();

  Injected<ISdkService> SdkService;
  Orders _allOrders;
  int _lockTimer = 0;
  engine::Observable<ReceiveStatus> _isCanReceiveStatus{ReceiveStatus{false, nullptr}};
  float _orderDeliverTime = 15;
  std::vector<Ref<Order_Tips>> _normalTips;
  std::vector<Ref<Order_Tips>> _vipTips;
  BoatLocalData _boatLocalData;
  // Ends a completion that the server leaves unanswered.
  Task<> _tween;
};

}  // namespace thornvale
