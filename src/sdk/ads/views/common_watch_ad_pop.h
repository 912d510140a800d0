#pragma once

#include <string>

#include "sdk/ads/common_watch_ad_data.h"
#include "ui/layer_bases.h"

namespace thornvale {

// Gets the player something for a rewarded ad or for diamonds.
class CommonWatchADPop : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& data) override;

 private:
  void WatchAd();
  void PayDiamonds();
  void Close();
  void CloseByName();

  Callback<> _costCallBack;
  Callback<> _watchADCallBack;
  Callback<> _closeCallBack;
  std::string _analyticsInfo;
  int _cost = 0;
};

}  // namespace thornvale
