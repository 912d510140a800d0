#pragma once

#include <vector>

#include "activities/level_gift/views/level_gift_boxes.h"
#include "ui/layer_bases.h"

namespace thornvale {

// What the next level will give, from the level gift's entrance on the HUD.
class LevelGiftPreview : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  LevelGiftBoxes _boxes;
  std::vector<AssetsEntry> mRewardAsseet;
};

}  // namespace thornvale
