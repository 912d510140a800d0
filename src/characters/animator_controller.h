#pragma once

#include <string>

#include "core/prelude.h"

namespace engine {
class Animator;
}

namespace thornvale {

class McAvatar;

// The rule by which a character's states are played: one that appears or dies is not cut short.
class AnimatorController {
 public:
  static void PlayAnimationWithPriority(const Handle<McAvatar>& avatar, const std::string& state,
                                        bool changeImmediately);
  // The length of the first clip of that name; 0 without one.
  static float getAnimationTime(const Handle<engine::Animator>& animator, const std::string& name);
};

}  // namespace thornvale
