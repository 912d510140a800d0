#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/synced_data_module.h"
#include "engine/base/observable.h"
#include "orders/board_order.h"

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

// What the pier's board and the beach market share: the orders as the server deals them, replaced
// by id and never removed one by one; the boat that carries a filled order away, during which no
// other can be filled; and the requests that fill, delete and restore orders.
template <class Kind>
class DeliveryBoard : public SyncNetSystemDataModule<typename Kind::Section> {
 public:
  using Record = BoardOrder<Kind>;
  using IRecord = IBoardOrder<Kind>;
  using Orders = engine::ObservableMap<int, Ref<IRecord>>;
  // Whether the order that the boat took away has arrived, and which one.
  using ReceiveStatus = std::pair<bool, Ref<IRecord>>;
  // The trips still to show, and their red dot, are the pier's boat's. The beach market only reads
  // them, so that an old copy of its own never overwrites the pier's.
  static constexpr bool kOwnsBoat = Kind::OwnsBoat;

  void SetUp() override;
  void ShutDown() override;
  void ClearAllData(bool isShutDown) override;
  void handleEvent(const EventObject& eventObject) override;

  const Orders& AllOrders() const { return _allOrders; }
  Orders& AllOrders() { return _allOrders; }
  engine::Observable<ReceiveStatus>& IsCanReceiveStatus() { return _isCanReceiveStatus; }
  bool isCanReceiveStatus() const { return _isCanReceiveStatus.Get().first; }

  int GetCanCompletedOrderCount() const;
  int GetRedNumFromOrder(const std::string&) const { return GetCanCompletedOrderCount(); }
  Ref<IRecord> GetFirstCompletedOrder() const;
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
  bool HasOrderVip() const;
  bool IsOrderVipAvailable() const;
  bool HasMonthCard() const;
  int GetRedCountCallBack(const std::string&) const { return _boatLocalData.Item2; }

  // Whether the server has yet to answer a request that fills or deletes the order of that id.
  // Neither may follow the other meanwhile: the server deals the slot a new order under the same
  // id, which a late delete would take away, and a deleted order cannot be filled.
  bool IsFilling(int orderId) const { return _filling.contains(orderId); }
  bool IsDeleting(int orderId) const { return _deleting.contains(orderId); }
  bool IsEnding(int orderId) const { return IsFilling(orderId) || IsDeleting(orderId); }

  void TryDeleteOrder(Ref<IRecord> orderData);
  // The boat's reward needs no request; the board opens after it.
  Task<> ReceiveOrderReward() { co_return; }
  void ForceEndOfVoyageInGuide() { CloseDeliverTimer(true); }

  const BoatLocalData& GetBoatLocalData() const { return _boatLocalData; }
  void SetMonthCardEffLocalData(bool isAdd);
  void SetMonthCardEffLocalDataNum(int num);
  void SaveMonthCardEffLocalDataTime();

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
  // Each record of the section replaces the one of its id.
  void StoreOrders(const std::vector<Ref<typename Kind::Grid>>& grids);
  void SetReceiveStatus(const typename Kind::Section& transData);
  // The order in the boat becomes receivable when the trip is over.
  void OpenDeliverTimer(Ref<IRecord> delivered, bool announce);
  void CloseDeliverTimer(bool trigger);
  Ref<Record> FindOrder(int orderId) const;
  void LoadBoatLocalData();
  void RefreshTripReds();
  // Posts a completion and answers the server's result, or false after a while without one.
  Task<bool> SendCompletion(Ref<Record> order);
  Task<bool> SendDelete(int orderId);
  // The server has answered a delete, whatever its result; a failed request is no answer.
  virtual void OnDeleteAnswered() {}
  void SendRestore(int orderId, bool isUseDiamond, Callback<void(bool, int)> callBack);
  Task<std::pair<bool, int>> SendRestore(int orderId, bool isUseDiamond);
  void OnItemCountChanged();
  virtual void InitTips() {}
  Ref<ExpendDiscountInfo> FirstOrderBuff() const;

  Injected<ISdkService> SdkService;
  Orders _allOrders;
  int _lockTimer = 0;
  engine::Observable<ReceiveStatus> _isCanReceiveStatus{ReceiveStatus{false, nullptr}};
  float _orderDeliverTime = 15;
  BoatLocalData _boatLocalData;
  // Ends a completion that the server leaves unanswered.
  Task<> _tween;
  std::set<int> _filling;
  std::set<int> _deleting;
};

}  // namespace thornvale
