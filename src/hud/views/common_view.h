#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The HUD's buttons that every island has.
class CommonView : public BaseHud {
 public:
  // Of the node with that binder id; zero while the view is closed.
  static Vec3 GetCommonTargetPosition(int binderId);
};

}  // namespace thornvale
