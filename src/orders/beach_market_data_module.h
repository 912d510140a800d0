#pragma once

#include "orders/beach_market_data.h"
#include "orders/delivery_board.h"
#include "util/assets_entry.h"

namespace engine {
class Skeleton;
}

namespace thornvale {

// The elves' orders at the beach stall. Filled orders earn the market's points toward its stages,
// the whole board is refreshed when the server says, and a bird on the stall shows how it goes.
class BeachMarketDataModule : public DeliveryBoard<BeachOrders> {
 public:
  static constexpr int kBeggingBuilding = 824101;

  void SetUp() override;
  void ShutDown() override;
  void handleEvent(const EventObject& eventObject) override;

  // Finds the bird once the island stands.
  void Init();
  std::string GetPopMessage() const { return {}; }

  // Sent even while the boat is out or goods are short: the server decides. Only an order that is
  // being filled or deleted is refused here.
  Task<bool> TryCompletedOrderElves(int orderId);
  // Once the server answers, the bird looks sad.
  Task<bool> TryDelOrderElves(int orderId) { return SendDelete(orderId); }
  void TryRestoreOrderElves(int orderId, bool isUseDiamond, Callback<void(bool, int)> callBack) {
    SendRestore(orderId, isUseDiamond, std::move(callBack));
  }
  Task<std::pair<bool, int>> TryRestoreOrderElves(int orderId, bool isUseDiamond) {
    return SendRestore(orderId, isUseDiamond);
  }
  void TryRefreshOrder(int orderId) { SendRestore(orderId, false, {}); }
  void TryRefreshOrderElves();
  void LocalOrderUpdate(const Ref<protos::OrderElves>& transData);

  int CurPoint() const { return _curPoint; }
  int MaxPoint() const { return _maxPoint; }
  int CurLevel() const { return _curLevel; }
  int64_t RefreshTimer() const { return _refreshTimer; }
  int64_t GetRefreshTimeSecond() const;
  int ItemCDTime() const { return _itemCDTime; }
  void SetItemCDTime(int seconds) { _itemCDTime = seconds; }

  void InitSpinAnimal();
  void PlayAnimalByOrderState();
  OrderState GetCurrentOrderState();
  void PlayAnimal(const std::string& animationName);

  // Set by the beach market's view as it closes.
  bool _isCloseBeachMarket = false;

 protected:
  void UpdateData(const Ref<protos::OrderElves>& transData, bool hasLoginSyncAllData) override;
  void OnDeleteAnswered() override { _isBirdNeedSad = true; }

 private:
  // Whether the bird held is that of the stall standing on the map now.
  bool HoldsTheStallOnTheMap() const;
  void RestartRefreshTimer(int64_t nextRefreshTime);
  void OnCompleted(const EventObject& eventObject);
  Task<> ShowStageReward(std::vector<AssetsEntry> stageAssets);

  bool _isBirdNeedFly = false;
  bool _isBirdNeedSad = false;
  int _curPoint = 0;
  int _maxPoint = 0;
  int _curLevel = 0;
  int64_t _refreshTimer = -1;
  int _refreshTimerId = 0;
  int _itemCDTime = 0;
  Handle<Skeleton> spinAnimation;
  Handle<Node> beggingBuilding;
};

}  // namespace thornvale
