#pragma once

#include "farm/crops/views/plot_dialog.h"

namespace thornvale {

class farmReapItem;

// Holds the sickle while a ripe plot is chosen.
class dialog_farm_reap : public PlotDialog {
 public:
  void ShowLowerPanel(bool show);
  void CloseGuideHand() { CloseView(kGuideHandView); }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Handle<farmReapItem> reapItem;
};

}  // namespace thornvale
