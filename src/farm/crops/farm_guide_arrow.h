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
    GetNode()->Get<SpriteRenderer>()->sortingLayer = "UI";
  }
};

}  // namespace thornvale
