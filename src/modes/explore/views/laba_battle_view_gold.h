#pragma once

#include "engine/scene/component.h"

namespace thornvale {

// How a won coin jumps and flies, as its template sets it.
class LabaBattleView_Gold : public Component {
 public:
  float jumpHeight = 80;
  float jumpPower = 1;
  float duration = 0.4f;

  void Fields(auto& visit) {
    visit("jumpHeight", jumpHeight);
    visit("jumpPower", jumpPower);
    visit("duration", duration);
  }
};

}  // namespace thornvale
