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

  float delay = 0;
  float duration = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartClip(float speed);

  Handle<Animator> animat;
};

}  // namespace thornvale
