#pragma once

#include <string>

#include "activities/operating/operating_center_view_data.h"
#include "activities/operating/views/hosted_page.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

// Closes the page of ad rewards and, when it is open, the hub around it.
void CloseWithTheHub();

// The hub's page of ad rewards: tabs for the ad gift, the stamina supplies and the ad-VIP card,
// each opening its page as a view of its own, placed inside this one.
class AdGiftAndSignView : public BasePopup, public ITabView, public PageHost {
 public:
  struct OpenParams {
    std::string subviewKey;
    Payload subviewParams;
  };
  void OnEscape(ITabItem& /*item*/) override { OnCloseButton(); }
  HostedPageFrame& Pages() override { return _pageFrame; }
  void OnEscape() override { OnCloseButton(); }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void OpenView(const std::string& openviewname, const Payload& params);
  bool ChooseTab(const std::string& key, const char* button);
  void AdGiftBtnHandler();
  void AdSignRewardBtnHandler();
  void ViSupplyBtnHandler();
  void AdVipBtnHandler();
  void HidenAllBtn();
  void RefreshAdGiftData();
  void adSignRedRefresh();
  void refreshLeftDown();
  void PointAtPage(std::string key);
  void OnCloseButton();

  std::string curopenView;
  HostedPageFrame _pageFrame;
  Payload openparams;
  Ref<OperatingCenter_Data> adSignData;
  bool isHideBtns = true;
};

// The daily sign-in: the free row's rewards at once, or the video row's after an ad.
class AdSignRewardView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void SetView(const Ref<AdvertisingCheckin_Data>& row);
  void OnToggleChange(bool isOn);
  void OnRewardBtn();
  void RequestReward(bool isAd);
  void RefreshUI();
  void adSignRedRefresh();
  void AdVIPBtnHandler();
  void onCloseHandler();

  Ref<AdvertisingCheckin_Data> _currentData;
};

}  // namespace thornvale
