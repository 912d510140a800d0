#pragma once

#include "activities/operating/direction_gift.h"
#include "ui/layer_bases.h"

namespace thornvale {

// Shows the offers of currencies.
class DirectionGiftView : public BasePopup {
 public:
  void PointChooseIndex(const Ref<DirectionGiftInfo>& gift);
};

}  // namespace thornvale
