#pragma once

#include <string>
#include <vector>

#include "core/synced_data_module.h"
#include "orders/ship/ship_order_records.h"

namespace thornvale {

// The ship's big order, as the server last sent it whole: the goods it asks for, the track of gift
// cells, the gifts that wait, and the timer to its departure or its next arrival. It is the count
// source of the lighthouse's bubble and of the HUD's ship button.
class ShipOrderDataModule : public SyncNetSystemDataModule<protos::ShipOrderData> {
 public:
  static constexpr const char* ZeroRedKey = "ShipOrderRed";
  static constexpr const char* ArrivedRedKey = "ShipOrderArrivedRed";

  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;
  void handleEvent(const EventObject& eventObject) override;
  void ClearAllData(bool isShutDown) override;

  bool ExistShipOrder() const { return !consumableList.empty(); }
  // Of the ship timer, with its margin; 0 while none runs.
  float GetRemainSecond() const;
  bool IsOpenTimer() const;
  bool IsDefaultOrder() const;
  int CaptainID() const { return _captainID; }
  ShipState shipState() const { return _shipState; }
  const std::vector<Ref<protos::ShipOrderReceiveGift>>& UnReceiveGift() const {
    return unReceiveGifts;
  }
  int FullGridCount() const;

  Ref<BigOrder_ConsumableData> Get_ConsumableData(int id) const;
  // The largest index of a cell with a box; throws without an order or without boxes.
  int GetMaxCompletedIndex() const;
  std::vector<Ref<protos::Assets>> GetUnReceiveAssets() const;

  // Asks for the gifts of finished orders, if any wait.
  void TryReceiveItem();
  // Offers to call the next ship now, for diamonds.
  void TryResetOrder();
  // Pans to the docked ship when the player comes home to an order not yet looked at.
  bool MoveToShip() const;
  int GetResetShipOrderPrice() const;

  // The lighthouse's bubble: 3 gifts wait, 0 no ship, 2 something can be loaded, else 1.
  int GetRedCountCallBack(const std::string& sid) const;
  int GetRedCount() const { return GetRedCountCallBack({}); }
  // The count of the ship's entrance on the HUD.
  int GetFeatureRedCount() const;
  void RefreshZeroRed(bool zero);
  bool HasZeroRed() const;
  void RefreshArrivedRed(bool arrived);
  bool HasArrivedRed() const;

  std::vector<Ref<BigOrder_ConsumableData>> consumableList;
  std::vector<Ref<BigOrder_GridData>> gridList;
  std::vector<Ref<protos::ShipOrderReceiveGift>> unReceiveGifts;
  std::vector<Ref<protos::Assets>> orderCompleteGifts;
  std::vector<PopupRewardData> unreceiveDataList;
  std::vector<Ref<ItemBox_Data>> unreceiveBoxList;
  std::vector<PopupRewardData> orderCompleteDataList;
  std::vector<Ref<ItemBox_Data>> orderCompleteBoxList;

 protected:
  void UpdateData(const Ref<protos::ShipOrderData>& section, bool hasLoginSyncAllData) override;

 private:
  void AskResetAgain();
  void ApplyCompletedGifts(const protos::ShipOrderData& section);
  void AnnounceArrivalOrDeparture(const protos::ShipOrderData& section);
  void QueueRewards() const;
  void CountDeparture();
  void RaiseNewShipFlag();
  void BuildOrder(const protos::ShipOrderInfoPackage& package);
  void RestartTimer(int64_t time);
  void CloseTimer();
  static void RefreshReds();
  static void RequestRefresh();
  bool HasEnough(const BigOrder_ConsumableData& consumable) const;

  int _timer = 0;
  Ref<protos::ShipOrderData> _shipOrderData;
  Ref<protos::ShipOrderInfoPackage> _cacheInfoPackage;
  ShipState _shipState = ShipState::None;
  int _captainID = 1;
};

}  // namespace thornvale
