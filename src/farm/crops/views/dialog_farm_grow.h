#pragma once

#include "farm/crops/farm_event.h"
#include "ui/layer_bases.h"

namespace thornvale {

// Counts a growing crop down, and ripens it at once for diamonds. It is opened with a GrowingPlot.
class dialog_farm_grow : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> CountDown();
  void ShowRemaining(int seconds);
  void SpeedUp();

  GrowingPlot _plot;
  int needGem = 0;
};

}  // namespace thornvale
