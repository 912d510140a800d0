#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// Offers to bind the account or to start the game afresh; a release build lets only a player
// below the configured level start afresh.
class TipsPopupAccountResetView : public BasePopup {
 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  bool MayReset() const;
  void GoToBind();
  void Reset();

  int resetgamelevel = 0;
  int userlevel = 0;
};

}  // namespace thornvale
