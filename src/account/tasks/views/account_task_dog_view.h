#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The board's dog, presented when its chest is tapped before it can be claimed.
class AccountTaskDogView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> roleHandler();
};

}  // namespace thornvale
