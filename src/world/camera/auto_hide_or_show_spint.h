#pragma once

#include "engine/scene/component.h"

namespace thornvale {

// Lets the camera stop its node's skeleton while that is out of sight.
class AutoHideOrShowSpint : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace thornvale
