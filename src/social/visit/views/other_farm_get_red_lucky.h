#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// Tells a visitor what the red packet of a like brought.
class OtherFarmGetRedLucky : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
};

}  // namespace thornvale
