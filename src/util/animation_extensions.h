#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Animator;
class Skeleton;
}  // namespace engine

namespace thornvale {

// Empty, 0 and false when the animator, the skeleton or the clip is missing.
std::string GetCurrentAnimatorClipName(Handle<Animator> animator);
float GetClipLength(Handle<Animator> animator, std::string_view clipName);
bool HasAnimation(Handle<Skeleton> skeleton, std::string_view animationName);

// Keeps the animator on its node still, on the last frame played, between plays.
class AnimatorAgent : public Component {
 public:
  // Ends, and calls back, after the length of the clip.
  Task<> Play(std::string stateName, Callback<> onComplete = {});
  Task<> Play(std::string stateName, std::string clipName, Callback<> onComplete);

 protected:
  void Awake() override;
};

}  // namespace thornvale
