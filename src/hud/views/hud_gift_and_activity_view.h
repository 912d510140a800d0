#pragma once

#include "core/constants/c_const_enums.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The HUD's strip of activities and gifts.
class HudGiftAndActivityView : public BaseHud {
 public:
  // Zero while the view is closed.
  static Vec3 GetHudDropTargetPosition(CConst::SpecialType type);
  static Vec3 GetHudDropTargetPosition(int binderId);
  static bool GiftShowBtnActive();
};

}  // namespace thornvale
