#pragma once

#include "core/prelude.h"
#include "engine/anim/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace thornvale {

// The arrow that bobs over a building while it is being placed.
class FarmGuideArrow : public Component {
  void Start() override {
    GetNode()->SetLocalPosition({0, 2, 0});
    TweenLocalMoveY(GetNode(), 1, 1.5f)->SetLoops(Tween::kForever);
    // The picture may be the arrow's own or a child's, as the cursor's template has it.
    if (const auto picture = GetNode()->GetInChildren<SpriteRenderer>())
      picture->sortingLayer = "UI";
  }
};

}  // namespace thornvale
