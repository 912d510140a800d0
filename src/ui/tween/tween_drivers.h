#pragma once

#include <vector>

#include "ui/tween/ui_tweener.h"

// What decides when tween components play.
namespace thornvale {

ENGINE_ENUM(PlayTrigger, OnClick, OnHover, OnPress, OnHoverTrue, OnHoverFalse, OnPressTrue,
            OnPressFalse, OnActivate, OnActivateTrue, OnActivateFalse, OnDoubleClick, OnSelect,
            OnSelectTrue, OnSelectFalse);
ENGINE_ENUM(EnableCondition, DoNothing, EnableThenPlay, IgnoreDisabledState);
ENGINE_ENUM(DisableCondition, DisableAfterReverse = -1, DoNotDisable, DisableAfterForward);

// Plays one group of a node's tweens together, and tells when all have finished.
class UIPlayTween : public Component {
 public:
  Handle<Node> tweenTarget;  // Its own node unless given.
  int tweenGroup = 0;
  PlayTrigger trigger = PlayTrigger::OnClick;
  TweenDirection playDirection = TweenDirection::Forward;
  EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
  DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
  bool includeChildren = false;
  EventDelegates onFinished;

  void Fields(auto& visit) {
    visit("tweenTarget", tweenTarget);
    visit("tweenGroup", tweenGroup);
    visit("playTrigger", trigger);
    visit("playDirection", playDirection);
    visit("ifDisabledOnPlay", ifDisabledOnPlay);
    visit("disableWhenFinished", disableWhenFinished);
    visit("includeChildren", includeChildren);
  }

  // Each tween starts over, unless the direction is Toggle.
  void Play(bool forward);

  // For the owner of the node to pass on; each plays if it is the trigger.
  void OnClick();
  void OnDoubleClick();
  void OnHover(bool isOver);
  void OnPress(bool isPressed);
  void OnSelect(bool isSelected);
  void OnDragOver();
  void OnDragOut();

 private:
  void Update() override;
  Handle<Node> Target() const { return tweenTarget ? tweenTarget : GetNode(); }
  void PlayOne(UITweener& tween, bool forward);
  void OnState(bool state, PlayTrigger either, PlayTrigger whenTrue, PlayTrigger whenFalse);
  void OnFinished();

  std::vector<Handle<UITweener>> _playing;
  int _unfinished = 0;
  bool _activated = false;
  bool _reporting = false;
};

// Lengthens a tween's delay for a while.
class TweenDelay : public Component {
 public:
  void InitTween(Handle<UITweener> tween, float extraDelay);
  void ChangeDelay();
  void RecoveryDelay();

 private:
  Handle<UITweener> _tween;
  float _ownDelay = 0;
  float _changedDelay = 0;
};

enum class TweenElementInitType { Stop = 1, Play, Reset, PlayForward };

// The tweens of a tree, picked by trigger and trigger group; group 0 picks every group.
class TweenElement {
 public:
  TweenElement(Handle<Node> root, TweentriggerType trigger,
               TweenElementInitType init = TweenElementInitType::Play, int group = 0);

  void ResetTween(TweentriggerType trigger, int group = 0) const;
  void PlayAsType(TweentriggerType trigger, int group = 0) const;
  void PlayForwardAsType(TweentriggerType trigger, int group = 0) const;
  void StopTween(TweentriggerType trigger, int group = 0) const;
  void StopTweenAll() const;
  void DoClear() { _tweens.clear(); }
  void DoClear(TweentriggerType trigger, int group);

 private:
  std::vector<Handle<UITweener>> Matching(TweentriggerType trigger, int group) const;

  std::vector<Handle<UITweener>> _tweens;
};

namespace TweenUtil {

// Plays the node's show or hide tweens. Only a node without any tweens is switched.
void SetActive(Handle<Node> node, bool flag);

}  // namespace TweenUtil
}  // namespace thornvale
