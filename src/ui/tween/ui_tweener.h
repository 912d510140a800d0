#pragma once

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "engine/scene/node.h"

namespace thornvale {

// When a tween plays by itself.
ENGINE_ENUM(TweentriggerType, NON, _selected, _unSelect, _onClick, _onOpen, _onRefresh, _OnClose,
            _OnShow, _OnHide);

// The base of the components that animate one value of their node.
class UITweener : public Component {
 public:
  TweentriggerType triggerType = TweentriggerType::NON;
  float delay = 0;
  float duration = 1;

  void ResetToBeginning(bool isFactorZero = true);
  void PlayForward();
};

// Replays its node's opening tween whenever it is enabled.
class TweenOpen : public Component {};

// How long the tweens of that trigger on this very node take.
inline float GetUITweenLifeAniTime(Handle<Node> node, TweentriggerType trigger) {
  if (!node) return 0;
  float seconds = 0;
  for (const Handle<UITweener>& tween : node->GetAll<UITweener>()) {
    if (tween->triggerType == trigger) seconds = std::max(seconds, tween->delay + tween->duration);
  }
  return seconds;
}

}  // namespace thornvale
