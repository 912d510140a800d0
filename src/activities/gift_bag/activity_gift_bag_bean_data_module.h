#pragma once

#include <map>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "core/synced_data_module.h"

namespace protos {
struct ActivityGiftBagBean;
}

namespace thornvale {

struct ActivityGiftBag_Config;

using GiftBagBeans = std::vector<Ref<protos::ActivityGiftBagBean>>;

// The gift-bag activities, each selling one store bag while it runs: the server's last record of
// each, asked for when an activity opens or a new term of it begins.
class ActivityGiftBagBeanDataModule
    : public SyncNetSystemDataModuleListGeneric<protos::ActivityGiftBagBean>,
      public IOperatingCenterDataImp,
      public IEnterGamePopupParamImpl,
      public IEnterGamePopupDataImpl {
 public:
  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;
  void ShutDown() override;
  // The records outlive a new login.
  void ClearAllData(bool) override {}

  // The activity's record while its first bag is not sold out.
  Ref<protos::ActivityGiftBagBean> GetActivityGridDataByType(int type) const;
  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return false; }
  int GetRedNum(const std::string&) const { return 0; }
  bool IsPopup(const Ref<EnterGame_Popup>& param) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& param) override;
  void RequestActivityGiftData();
  static Ref<ActivityGiftBag_Config> GetActivityGiftBag_ConfigByActivity(int activityType);

 protected:
  void UpdateData(const GiftBagBeans& updateData, bool hasLoginSyncAllData) override;

 private:
  void IAPActivityRefreshCallBack(const GiftBagBeans* iAPActivityGiftBaglist);
  bool IsAsked(int type) const;
  static void Ask(int type);

  std::map<int, Ref<protos::ActivityGiftBagBean>> activityGiftBagDic;
  std::vector<int> allActivityId;
};

}  // namespace thornvale
