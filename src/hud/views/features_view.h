#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The HUD's buttons of the home island.
class FeaturesView : public BaseHud {
 public:
  // Of the node with that binder id; zero while the view is closed.
  static Vec3 GetCommonTargetPosition(int binderId);
  int GetFeatureBtnActiveNum() const;
};

}  // namespace thornvale
