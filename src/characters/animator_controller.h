#pragma once

#include <string>

#include "core/prelude.h"

namespace engine {
class Animator;
}

namespace thornvale {

class McAvatar;

// The rule by which a character's states are played: one that appears or dies is not cut short,
// nor an attack by a hit, and a fallen fighter plays only its fall, or a hero its walk.
class AnimatorController {
 public:
  // The states that can be told apart, in the order in which they are looked for.
  static constexpr const char* animationStateNameArray[] = {
      "IdleState",     "CasualState", "MoveState",        "AttackState", "SkillState",
      "StuntState",    "HitState",    "AppearancesState", "DeathState",  "PreAttackState",
      "FlyStartState", "FlyState",    "FlyEndState"};

  // The first of those that the animator plays now; empty for none.
  static std::string getCurrentAnimationName(const Handle<engine::Animator>& animator);
  static void PlayAnimationWithPriority(const Handle<McAvatar>& avatar, const std::string& state,
                                        bool changeImmediately);
  // The length of the first clip of that name; 0 without one.
  static float getAnimationTime(const Handle<engine::Animator>& animator, const std::string& name);
};

}  // namespace thornvale
