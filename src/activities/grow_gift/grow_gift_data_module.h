#pragma once

#include <map>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "core/container.h"
#include "core/synced_data_module.h"

namespace protos {
struct AgeLevelPurchaseIdBean;
}

namespace thornvale {

class ISdkService;
class IUserDataModule;

using GrowGiftBeans = std::vector<Ref<protos::AgeLevelPurchaseIdBean>>;

// The grow gifts as the HUD's icon sees them.
class IGrowGiftDataImpl {
 public:
  virtual ~IGrowGiftDataImpl() = default;
  virtual bool IsUnlock() const = 0;
  virtual const GrowGiftBeans& GetGrowGiftBeans() const = 0;
};

// Hands the server's whole list of grow gifts on as GrowGiftUpdateBean.
class GrowGiftUpdateModule
    : public SyncNetSystemDataModuleListGeneric<protos::AgeLevelPurchaseIdBean> {
 protected:
  void UpdateData(const GrowGiftBeans& list, bool hasLoginSyncAllData) override;
};

// The store offers that the server grants for each era level, until they are bought or end.
class GrowGiftDataModule : public SystemDataModule,
                           public IGrowGiftDataImpl,
                           public IOperatingCenterDataImp,
                           public IEnterGamePopupDataImpl,
                           public IEnterGamePopupParamImpl {
 public:
  bool IsUnlock() const override { return IsOpen(0); }
  const GrowGiftBeans& GetGrowGiftBeans() const override { return GrowGiftBeanDatas; }
  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return false; }
  bool IsPopup(const Ref<EnterGame_Popup>&) override { return IsOpen(0); }
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;

  void subscribeEvents(EventSystem& events) override;
  void ShutDown() override { GrowGiftBeanDatas.clear(); }

  void UpdateDartData(const GrowGiftBeans& list);
  void CheckIsPopup(const GrowGiftBeans* list, bool isPopup);
  void DealTimer();
  void JudgeTimer();
  void RemoveTimer(int purchaseId);
  void RemoveGrowGiftBeanDatas(int purchaseId);
  // The countdown of the offer that ends last, or 0.
  int GetEndGrowGiftTime() const;
  void BuyGrowGiftFun(int purchaseId);
  const std::map<int, int>& GiftTimeDic() const { return _giftTimeDic; }
  int PopupPurchaseId() const { return popupPurchaseId; }

 private:
  void AfterChange();
  void PopupAtEraLevelGift(bool hasLevelReward);

  Injected<ISdkService> sdkServer;
  Injected<IUserDataModule> _user;
  GrowGiftBeans GrowGiftBeanDatas;
  std::map<int, int> _giftTimeDic;
  int popupPurchaseId = -1;
};

}  // namespace thornvale
