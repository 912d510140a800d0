#pragma once

#include "activities/operating/operating_center.h"
#include "core/container.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

class RebateDataModule;

// The rebate jar: the count toward the current step's target, the prize, and the ways to claim
// it; a help panel shows once for each rebate group.
class RebateView : public BasePopup, public IOperatingCenterSubview {
 public:
  bool OnCloseBtn(Callback<> action) override;
  bool IsBusying() const override { return false; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void RefreshUI();
  void ShowPrize();
  void ShowButtons(bool full, bool cost);
  void ShowHelpTexts();
  void ShowHelp(bool shown);
  void ShowHelpOnce();
  bool StillOpen() const;
  bool LacksCount();
  void OnFree();
  void OnAd();
  void OnBuy();
  void OnDiamond();

  Injected<RebateDataModule> _rebate;
  Handle<Node> _background;
  Ref<engine::Tween> _hideHelp;
  Callback<> _closeAction;
};

}  // namespace thornvale
