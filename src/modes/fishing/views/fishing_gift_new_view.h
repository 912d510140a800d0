#pragma once

#include "modes/fishing/fishing_gift_new_data_module.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The fishing gift's page in the hub: the pack's rewards, its discount, how often it was bought of
// its limit, the price that buys it and the fishing activity's countdown.
class FishingGiftNewView : public BasePopup {
 public:
  static constexpr char kKey[] = "FishingGiftNewView";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void RefreshUI();
  void dealWithReward();
  void OnBuyBtnClick();
  void OnTimer();
  void CloseTimer();

  Injected<FishingGiftNewDataModule> fishingGiftDataModule;
};

}  // namespace thornvale
