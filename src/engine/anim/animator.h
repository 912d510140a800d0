#pragma once

#include <optional>

#include "engine/anim/clip_player.h"

namespace engine {

// One clip at a time, each a state that may lead to a next. Disabled, it stands still; when its
// node is switched off and on, it starts again from its default clip.
class Animator : public ClipPlayer {
 public:
  // Without a time (a share of the clip's length), a state that is still running just goes on.
  // False when there is no such state.
  bool Play(std::string_view state, std::optional<float> normalizedTime = {});
  bool CrossFade(std::string_view state, float seconds, std::optional<float> normalizedTime = {});
  // Starts the clip that has this trigger, or this name.
  void SetTrigger(std::string_view trigger);
  // Back to the pose that the nodes have without any clip.
  void Stop();

  // During a cross-fade this is already the new state. Empty when none plays.
  std::string State() const;
  // Passes of the state played so far: 1 or more once it has ended.
  float NormalizedTime() const;
  bool IsInTransition() const { return IsFading(); }

 protected:
  void OnEnded(const Clip& clip) override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
