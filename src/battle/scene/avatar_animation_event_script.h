#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/node.h"

namespace thornvale {

class PlayerController;

// Beside a figure's animator: tells its fighter when the reel of a hit has played, so that the
// fighter takes up what it was doing. Its clips say so by the event "AnimationEndEvent" with the
// state's name.
class AvatarAnimationEventScript : public Component, public engine::ClipEventHandler {
 public:
  static constexpr char kEventName[] = "AnimationEndEvent";

  // The fighter of the wave battles; without one, the fighter of the figure it is part of.
  Handle<PlayerController> playercontroller;

  void Fields(auto& visit) { visit("playercontroller", playercontroller); }

  void AnimationEndEvent(const std::string& animationName);

 private:
  void OnClipEvent(const engine::ClipEvent& event) override;
};

}  // namespace thornvale
