#pragma once

#include "hud/strip/icon_view.h"

namespace thornvale {

// The scraps paper's icon in the gift row. Its open test is always false, so it stays hidden; it
// still keeps the countdown of the current scraps island's activity, and a tap would open that
// island's scraps view.
class ScrapsIcon : public GiftIconBaseView {
 public:
  bool IsOpen() const override { return false; }
  void Initialize(BaseHud& baseView) override;
  void handleEvent(const EventObject& event) override;

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void SetUp();
  void SetDisplay(bool value);
  void BindCountdown();
  void OnBtnClick();

  OpenButtonParts _open;
  bool _setUp = false;
};

}  // namespace thornvale
