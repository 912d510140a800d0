#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// A one-time announcement, which only its button closes.
class GameplayTips : public BasePopup {
 public:
  // How often this player has confirmed it on this device.
  static int ConfirmCount();

  bool OnBgClick() override { return false; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void Confirm();
};

}  // namespace thornvale
