#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// A note about a ranking, closed by its one button.
class RankingActivityWingView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}

 private:
  Handle<Button> mailspine;
};

}  // namespace thornvale
