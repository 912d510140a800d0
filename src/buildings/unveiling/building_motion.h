#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Animator;
}

namespace thornvale {

// Pops a building's picture up, after a delay. It has an animator of its own, so that one which the
// building may have goes on undisturbed.
class BuildingMotion : public Component {
 public:
  float GetMotionTime() const { return delay + duration; }
  // Holds the clip's first pose.
  void ResetToBeginning();
  void PlayMotion();
  void Play();
  // At the clip's end: the picture keeps its last pose, and the animator lets go of it.
  void PlayComplete();

  float delay = 0;
  float duration = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartClip(float speed);

  Handle<Animator> animat;
  // The picture that the clip scales, and its scale before, which it gets back when the motion
  // goes.
  Handle<Node> _sprite;
  Vec3 defaultScale{1};
};

}  // namespace thornvale
