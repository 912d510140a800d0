#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The card slots of one owner and its extra drops.
class BuildingCardSlotView : public BasePopup {
 public:
  // When set, the next popup that builds a slot cell taps its first cell at once.
  static inline bool isAutoOpenCardSlotView = false;
};

}  // namespace thornvale
