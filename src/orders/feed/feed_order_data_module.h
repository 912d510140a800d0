#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/system_data_module.h"
#include "orders/feed_order.h"

namespace thornvale {

// The people houses' feed orders: hungry, fed and counting down, or done for the day. They come
// in the replies of the module's own requests, not in the server's updates.
class FeedOrderDataModule : public SystemDataModule, public IFeedOrderImp {
 public:
  void OnLoginCallBack() override;
  void subscribeEvents(EventSystem& events) override;
  void handleEvent(const EventObject& eventObject) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override { CloseTimers(); }

  void ReqFeedOrderInfo(const std::string& sid, int cid) override;
  void ReqTryFinishFeedOrder(const std::string& sid) override;
  PeoplehouseBuildFState GetFeedOrderState(const std::string& sid) const override;
  int GetFeedOrderTimerID(const std::string& sid) const override;
  Ref<FeedOrderData> GetFeedOrderData(const std::string& sid) const override;
  bool IsExistOrder() const override;

 private:
  void OnAllFeedOrderInfo(const std::vector<Ref<protos::FeedOrderInfo>>& infos);
  void RefreshFeedOrder(const Ref<protos::FeedOrderInfo>& info);
  void RefreshFeedOrderTimer(const Ref<FeedOrderData>& order);
  void OnCountdownEnd(const Payload& sid);
  void RefreshFeedOrderUI(const std::string& sid);
  void RollBack(const std::string& sid);
  Task<> Eat(Ref<protos::TryFinishFeedOrder_S> reply);
  static void SendReward(const std::vector<Ref<protos::Assets>>& assets);
  void CloseTimers();

  std::map<std::string, Ref<FeedOrderData>> _allFeedOrderInfoDic;
  std::map<std::string, int> _allFeedOrderTimerDic;
  std::vector<int> _levelLimit;
  // The state of each house before its finish request, to go back to if the server refuses.
  std::map<std::string, PeoplehouseBuildFState> _recordState;
};

}  // namespace thornvale
