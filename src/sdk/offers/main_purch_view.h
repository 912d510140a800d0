#pragma once

#include "tables/ShopMall.h"
#include "ui/layer_bases.h"

namespace thornvale {

class MainPurchDataModule;

// The energy offer of the top bar: a few seconds to take it before it goes.
class MainPurchView : public BaseHudCurrency {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void Tick();
  void OpenConfirm();
  void Buy();
  void StopTicker();

  int Display_Time = 5;
  int curTime = 0;
  int flag = 0;
  int ViNum = 0;
  Handle<Text> timeTxt;
  Ref<ShopMall_ViGift> cfg;
};

struct MainPurchConfirmViewParam {
  Callback<> confirmCb;
};

// Asks before the energy offer goes to the store.
class MainPurchConfirmView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void Buy();

  Callback<> confirmCb;
};

}  // namespace thornvale
