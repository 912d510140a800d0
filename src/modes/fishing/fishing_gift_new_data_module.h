#pragma once

#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "core/synced_data_module.h"
#include "tables/fwd.h"

namespace protos {
struct IAPActivityBean;
}

namespace thornvale {

using FishingGiftTimerListener = Callback<void(int timerId)>;

// The fishing gift: one store pack sold while the fishing activity runs, a few times at most. The
// server counts the purchases in its record of the pack's purchase activity; this keeps that
// record, answers for the hub and the login popups, and starts a purchase.
class FishingGiftNewDataModule : public SyncNetSystemDataModuleListGeneric<protos::IAPActivityBean>,
                                 public IOperatingCenterDataImp,
                                 public IEnterGamePopupDataImpl,
                                 public IEnterGamePopupParamImpl {
 public:
  static constexpr int kPurchaseID = 3000002;

  FishingGiftNewDataModule();

  bool IsShow() const;
  bool IsOpen() const { return IsShow(); }
  bool IsOpen(int) const override { return IsShow(); }
  bool HaveRed(int) const override { return false; }
  bool IsPopup(const Ref<EnterGame_Popup>&) override { return IsShow(); }
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;

  const Ref<protos::IAPActivityBean>& FishingGiftShopMallData() const {
    return _fishingGiftShopMallData;
  }
  const Ref<protos::IAPActivityBean>& GetGiftData() const { return _fishingGiftShopMallData; }
  const Ref<ShopMall_Purchase>& FishingGiftData() const { return _FishingGiftData; }
  // How many more times the pack can be bought, and how many times it was.
  int CanBuyNum() const;
  int BuyNum() const;
  void ReqBuyGift();
  void RefreshGiftData() {}

  void AddTimerListener(const FishingGiftTimerListener& listener);
  void RemoveTimerListener(const FishingGiftTimerListener& listener);
  // `refreshTime` in milliseconds since the epoch.
  void OpenRefreshTimer(int64_t refreshTime);
  void CloseRefreshTimer();
  void OpenTimer();
  void CloseTimer();

  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

 protected:
  void UpdateData(const std::vector<Ref<protos::IAPActivityBean>>& list,
                  bool hasLoginSyncAllData) override;

 private:
  void IAPActivityRefreshCallBack(const std::vector<Ref<protos::IAPActivityBean>>* list);
  void NotifyTimerListeners();

  Ref<protos::IAPActivityBean> _fishingGiftShopMallData;
  Ref<ShopMall_Purchase> _FishingGiftData;
  int _PurchaseID = kPurchaseID;
  int _timerId = 0;
  int _refreshTimerId = 0;
  std::vector<FishingGiftTimerListener> _timerListeners;
};

}  // namespace thornvale
