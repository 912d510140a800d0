#pragma once

#include "sdk/ads/ad_manager.h"
#include "tables/MonthlyPass.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The offer of the ad-VIP card, for seven days or for ever. Opened in place of an ad, it can also
// go on to that ad.
class ADVIPView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void ShowRow(const Ref<MonthlyPass_Data>& row);
  void ShowRewards(const std::string& rewards, const std::string& listName);
  void ChooseSevenDays();
  void ChooseForever();
  void Buy();
  void ContinueToAd();
  void CloseAll();

  AdData addata;
  Ref<MonthlyPass_Data> selectdata;
};

}  // namespace thornvale
