/*
 * Decides whether a requested animation state may replace the one a character is in, and passes
 * the allowed ones on to the avatar; it also reads an animator's current state and clip lengths.
 */
#include "characters/animator_controller.h"

#include "characters/mc_avatar.h"
#include "engine/anim/animator.h"

namespace thornvale {
namespace {

// A fallen fighter only walks off, as a hero, or falls, as the boss side.
bool SuitsTheFallen(const McAvatar& avatar, const std::string& state) {
  // A fighter that is not dead may be asked for any state here; the checks on its current state
  // follow in PlayAnimationWithPriority.
  if (!avatar.IsDeadFighter()) return true;
  return state == (avatar.roleType() == RealRoleType::Elf ? "MoveState" : "DeathState");
}

}  // namespace

void AnimatorController::PlayAnimationWithPriority(const Handle<McAvatar>& avatar,
                                                   const std::string& state,
                                                   bool changeImmediately) {
  if (!avatar || !avatar->getAnimator()) return;
  if (!SuitsTheFallen(*avatar, state)) return;
  const std::string current = avatar->CurrentState();
  // Even a request with changeImmediately set is dropped here, so these two states have to be left
  // by some other way than this method.
  if (current == "AppearancesState" || current == "DeathState") return;
  if (current == "AttackState" && state == "HitState") return;
  avatar->playAnimationOfAnimator(state, changeImmediately);
}

std::string AnimatorController::getCurrentAnimationName(const Handle<engine::Animator>& animator) {
  if (!animator) return {};
  const std::string playing = animator->State();
  // A state outside the array, such as the dog's "Dog_Story_Run", gives an empty name though the
  // animator is playing.
  for (const char* name : animationStateNameArray) {
    if (playing == name) return name;
  }
  return {};
}

float AnimatorController::getAnimationTime(const Handle<engine::Animator>& animator,
                                           const std::string& name) {
  return animator ? animator->ClipLength(name) : 0;
}

}  // namespace thornvale
