#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Tween;
}

namespace thornvale {

// The hand of a grid lottery's first visit: armed when the help opens, it points a moment after the
// help closes and goes again a few seconds later.
class PointingHand {
 public:
  static constexpr float kShowAfter = 0.2f;
  static constexpr float kShownFor = 3.3f;

  // The hand's node and its looping clip, on a skeleton or an animator.
  void Bind(Handle<Node> hand, std::string clip);
  void Arm() { _armed = true; }
  void Disarm() { _armed = false; }
  // Shows the hand once after an arming; does nothing otherwise.
  void Play();
  void Hide();

 private:
  void Show();

  Handle<Node> _hand;
  std::string _clip;
  bool _armed = false;
  Ref<engine::Tween> _handTween;
};

}  // namespace thornvale
