#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/node.h"

namespace engine {
class Skeleton;
}

namespace thornvale {

// The clips of the skeleton that covers a building under repair.
namespace SpineNames::Ruins {
inline constexpr const char* StartRepair = "Architectural_1";
inline constexpr const char* Repairing = "Architectural_2";
inline constexpr const char* RepairOver = "Architectural_3";
inline constexpr const char* RepairClick = "Architectural_4";
}  // namespace SpineNames::Ruins

// Each acts on the first skeleton at or below a node, and does nothing without one.
namespace SpineTools {

// A looping clip never calls back. Nor does a missing one, which is then logged as an error.
void Play(Handle<Node> spineGo, std::string_view animName, bool loop, Callback<> done = {});
Task<> PlayAsync(Handle<Node> spineGo, std::string_view animName, bool loop = false);
// Clears the other tracks too, and calls back whenever any clip completes from then on.
void Play2(Handle<Node> spineGo, std::string_view animName, bool loop, Callback<> done = {});
void Stop(Handle<Node> spineGo);
void SetColor(Handle<Node> spineGo, Color color);
void DoFadeIn(Handle<Node> spineGo, float seconds, Callback<> done = {});

// These leave the skeleton standing still, 0.8 s into its clip. A skeleton keeps no time apart from
// its clips', so a frame to start from would change nothing, and none is taken.
void StayAnimationAtStartFrame(Handle<Skeleton> skeleton, std::string_view animationName);
void SetAnimationFrame(Handle<Skeleton> skeleton);

bool HasPrefab(std::string_view name);
// Whether there is a repair skeleton for the footprint of that kind of building.
bool HasRuinsPrefab(int cid);

}  // namespace SpineTools

// A template's own names for its idle, hit and vanish clips.
class SpineAnimationPlayQueue : public Component {
 public:
  std::vector<std::string> mActions;

  void Fields(auto& visit) { visit("mActions", mActions); }
  std::string GetActionName(const std::string& actionName) const;
};

// Plays a clip once at the start, and loops it from shortly after each enabling.
class DefaultAnimation : public Component {
 public:
  std::string mDefaultAnimationName;

  void Fields(auto& visit) { visit("mDefaultAnimationName", mDefaultAnimationName); }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  Task<> LoopSoon();
};

class ResetAnimation : public Component {
 public:
  bool mResetWhenStart = false;
  std::string mAnimation = "animation";

  void Fields(auto& visit) {
    visit("mResetWhenStart", mResetWhenStart);
    visit("mAnimation", mAnimation);
  }

 protected:
  void OnEnable() override;
};

// Plays a clip of its node's animator at each click.
class ButtonAnimation : public Component, public PointerClickHandler {
 public:
  std::string clip;

  void Fields(auto& visit) { visit("clip", clip); }
  void OnPointerClick(PointerEvent&) override;
};

}  // namespace thornvale
