#pragma once

#include "tables/ShopMall.h"
#include "ui/layer_bases.h"

namespace thornvale {

// An offer of the top bar that counts down its seconds in "time" and then goes.
class TimedHudOffer : public BaseHudCurrency {
 protected:
  void InitUI() override;
  void onClose() override;
  // Shows `Display_Time` and counts down from it.
  void StartCountdown();
  virtual void OnCountdownOver() { CloseView(); }

  int Display_Time = 5;

 private:
  void Tick();
  void StopTicker();

  int curTime = 0;
  int flag = 0;
  Handle<Text> timeTxt;
};

// The energy offer of the top bar: a few seconds to take it before it goes.
class MainPurchView : public TimedHudOffer {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnCountdownOver() override;

 private:
  void OpenConfirm();
  void Buy();

  int ViNum = 0;
  Ref<ShopMall_ViGift> cfg;
};

// The diamond offer of the top bar.
class MainDmView : public TimedHudOffer {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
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

// Asks before the diamond offer goes to the store.
class MainDmConfirmView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void Buy();

  Ref<ShopMall_ZuanshiGift> _data;
};

}  // namespace thornvale
