#pragma once

#include "instances/time_limit_duplicate_data_module.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

// The offer to extend a duplicate that has ended: the island before and after, how much longer it
// runs, the time left to decide, and a price in diamonds or in the store.
class TimeLimitDuplicateDelayView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void ShowIslands();
  void ShowCountdown();
  void ShowPrices();
  void ShowPassReward();
  void OnCostClick();
  void OnPayClick();
  void delaySuccess();
  static void CloseOfferAndEntry();

  TimeLimitDuplicateDelayViewData delaydata;
  Ref<ActivityInfo> _activityInfo;
  AssetsEntry costasset;
  int activityDelayTimerid = 0;
  // A purchase is on its way; taps wait for it.
  bool ishandler = false;
};

}  // namespace thornvale
