#pragma once

#include <vector>

#include "heroes/photos/views/album_side_views.h"
#include "ui/layer_bases.h"

namespace thornvale {

class ActivityGiftDotItem;

// The pager of the rankings' instruction pages: three pages, a page width of 1400 apart.
class ActPlantHarvestDrag : public JouneryIntroduceDrag {
 public:
  ActPlantHarvestDrag() { directionLength = 1400; }
};

// A ranking's instruction pages: a swipe or the side buttons turn them, and a dot marks each.
class ActPlantHarvestInstruction : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void refresh();
  void onLeftBtnClick();
  void onRightBtnClick();
  void onCloseBtnClicked();
  void onDrageCallback(int index);

  static constexpr char _countDotPath[] = "Prefab/UI/ActivityGift/ActivityGiftDot";
  Handle<JouneryIntroduceDrag> _actPlantHarvestDrag;
  Handle<Node> _leftBtn, _rightBtn, _dot;
  std::vector<Handle<ActivityGiftDotItem>> _activityDotLst;
};

// The produce day's instruction pages, which the prosperity ranking opens.
class ActProduceInstruction : public ActPlantHarvestInstruction {};

// The home-like ranking's instruction pages.
class ActHomeLikeInstruction : public ActPlantHarvestInstruction {};

}  // namespace thornvale
