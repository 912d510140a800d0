#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The player's lifetime tallies.
class HistoryView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override { RefreshItems(); }

 private:
  void RefreshItems();
};

}  // namespace thornvale
