#pragma once

#include <vector>

#include "activities/level_gift/views/level_gift_boxes.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The gift of the level just reached. It opens its chest, and shows the rewards once, by its
// button or on closing, before the era's and the main tasks' views go on.
class LevelGiftView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void PlayOpening(Handle<Animator> animator);
  void Claim();
  static void PlayLevel2Dialog();
  static void AfterClaim();
  static void AfterClosing();

  LevelGiftBoxes _boxes;
  std::vector<AssetsEntry> mRewardAsseet;
  bool mIsClickButton = false;
};

}  // namespace thornvale
