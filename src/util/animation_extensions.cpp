/*
 * Reads clip data from animators and skeletons that may be missing, and plays single states on an
 * animator that is otherwise switched off.
 */
#include "util/animation_extensions.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"

namespace thornvale {

std::string GetCurrentAnimatorClipName(Handle<Animator> animator) {
  return animator ? animator->State() : "";
}

float GetClipLength(Handle<Animator> animator, std::string_view clipName) {
  return animator ? animator->ClipLength(clipName) : 0;
}

bool HasAnimation(Handle<Skeleton> skeleton, std::string_view animationName) {
  return skeleton && skeleton->HasClip(animationName);
}

void AnimatorAgent::Awake() { Get<Animator>()->SetEnabled(false); }

Task<> AnimatorAgent::Play(std::string stateName, Callback<> onComplete) {
  return Play(stateName, stateName, std::move(onComplete));
}

// The callback is taken by value, so the coroutine's frame owns it across the wait.
Task<> AnimatorAgent::Play(std::string stateName, std::string clipName, Callback<> onComplete) {
  const Handle<Animator> animator = Get<Animator>();
  animator->SetEnabled(true);
  animator->Play(stateName, 0);
  animator->Advance(0);
  // A missing clip has length 0, so the wait is empty and the callback still comes.
  const float length = GetClipLength(animator, clipName);
  co_await Delay(length);
  animator->Advance(length);
  // Switched off only after the advance, so the pose it reached is the one that stays.
  animator->SetEnabled(false);
  onComplete();
}

}  // namespace thornvale
