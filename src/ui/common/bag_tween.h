/*
 * Plays a two-step scale animation on the component's own node, with a length and size read from
 * its fields.
 */
#pragma once

#include "core/prelude.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace thornvale {

// A swell and back.
class BagTween : public Component {
 public:
  void Fields(auto& visit) {
    visit("duration", duration);
    visit("scale_target", scale_target);
  }
  void PlayAnimation() {
    TweenSequence(GetNode())
        ->Append(TweenScale(GetNode(), scale_target, duration))
        ->Append(TweenScale(GetNode(), 1.0f, duration));
  }

  // The time of each half, so the whole animation takes twice as long.
  float duration = 1;
  float scale_target = 1.2f;
};

}  // namespace thornvale
