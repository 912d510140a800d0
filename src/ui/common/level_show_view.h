#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The player's level and experience, what the next level brings, and the ways to get there.
class LevelShowView : public BasePopup {
 public:
  // All the experience that it takes to finish that level.
  static int GetMaxExpSumValue(int level);

 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void ShowTab(bool levelTab);
  void SetRewardItem(int level);
  void SetGainExpPanel();
  void GainButtonHandler();
};

}  // namespace thornvale
