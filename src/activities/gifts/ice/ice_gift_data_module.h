#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/gifts/ice/ice_gift.h"
#include "core/container.h"
#include "core/system_data_module.h"

namespace thornvale {

struct EventObject;
class ISdkService;

// The result of a purchase of the older first-purchase gift: the pack now on the bought side.
struct IceBreakingJsonBean {
  int site = 0;
  std::string jsonInfo;
  int purchaseId = 0;
  int giftId = 0;

  void Fields(auto& visit) {
    visit("site", site);
    visit("jsonInfo", jsonInfo);
    visit("purchaseId", purchaseId);
    visit("giftId", giftId);
  }
};

// The older first-purchase gift: a pack on the left and one on the right, sold until the offer
// ends, and closed while the three-day gift is offered and not bought.
class IceGiftDataModule : public SystemDataModule, public IIceGiftImp {
 public:
  Ref<protos::iceBreakingInfo> GetIceGift(IceGiftSite site) const override;
  void BuyIceGift(int purchaseId, IceGiftSite site) override;
  bool IsShowTime() const override { return _isShowTime; }
  int TimerID() const override { return _timerID; }
  bool IsClose() const override;

  bool IsOpen() const;
  void ReqIceGiftInfo();
  void SetIceGiftInfo(const std::vector<Ref<protos::iceBreakingInfo>>& list);
  void SetIceTimer(int64_t endTime);

  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void OnLoginCallBack() override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override { ClearAllData(true); }

  bool IsReq = false;

 private:
  void OnGiftInfo(const EventObject& event);
  void OnBought(IceGiftSite site, const IceBreakingJsonBean& result);
  bool BothEmpty() const;

  Injected<ISdkService> sdkServer;
  std::map<IceGiftSite, Ref<protos::iceBreakingInfo>> _iceGiftInfoDic;
  bool _isShowTime = false;
  int _timerID = 0;
  bool _isClearData = false;
  int _limitLevel = 0;
};

}  // namespace thornvale
