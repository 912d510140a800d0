/*
 * Starts, stops and retimes tweens from outside, while the tweens step themselves. UIPlayTween
 * turns a click, hover, press or selection into Play, which counts the tweens it starts. Each
 * reports back through a one-shot callback, and Update later decides whether to switch the target
 * off. TweenElement works on a list of tweens gathered once in its constructor.
 */
#include "ui/tween/tween_drivers.h"

namespace thornvale {

void UIPlayTween::Play(bool forward) {
  _unfinished = 0;
  const Handle<Node> target = Target();
  if (!target->ActiveInTree()) {
    if (ifDisabledOnPlay != EnableCondition::EnableThenPlay) return;
    target->SetActive(true);
  }

  std::vector<Handle<UITweener>> tweens =
      includeChildren ? target->GetAllInChildren<UITweener>(Include::Inactive)
                      : target->GetAll<UITweener>();
  // Tested before the group filter: a target without any tween is switched off here, but one whose
  // tweens all belong to other groups stays on.
  if (tweens.empty() && disableWhenFinished != DisableCondition::DoNotDisable) {
    target->SetActive(false);
  }
  std::erase_if(tweens, [this](const auto& tween) { return tween->tweenGroup != tweenGroup; });
  // The list and the count are set before the first tween starts, because a tween of zero duration
  // can finish inside PlayOne. With three such tweens the count goes 3, 2, 1, 0 and onFinished
  // runs once.
  _playing = tweens;
  _unfinished = static_cast<int>(tweens.size());
  for (const Handle<UITweener>& tween : tweens) PlayOne(*tween, forward);
}

void UIPlayTween::PlayOne(UITweener& tween, bool forward) {
  tween.onFinished.Add({this, &UIPlayTween::OnFinished}, /*oneShot=*/true);
  // Toggle keeps the factor the tween has reached, so it must not go through the reset below.
  if (playDirection == TweenDirection::Toggle) return tween.Toggle();
  tween.ResetToBeginning();
  tween.Play(playDirection == TweenDirection::Reverse ? !forward : forward);
}

void UIPlayTween::OnFinished() {
  // _reporting keeps a callback that plays the group again from running onFinished inside itself.
  if (--_unfinished != 0 || std::exchange(_reporting, true)) return;
  onFinished.Execute();
  _reporting = false;
}

void UIPlayTween::Update() {
  if (disableWhenFinished == DisableCondition::DoNotDisable || _playing.empty()) return;
  if (std::ranges::any_of(_playing, [](const auto& tween) { return tween && tween->Enabled(); })) {
    return;
  }
  // The two enums share their values: DisableAfterReverse and Reverse are -1, DisableAfterForward
  // and Forward are 1. DoNotDisable, 0, has already returned above.
  const auto wanted = static_cast<TweenDirection>(disableWhenFinished);
  const bool endedThatWay = std::ranges::all_of(
      _playing, [wanted](const auto& tween) { return !tween || tween->direction() == wanted; });
  _playing.clear();
  if (endedThatWay) Target()->SetActive(false);
}

void UIPlayTween::OnClick() {
  if (Enabled() && trigger == PlayTrigger::OnClick) Play(true);
}

void UIPlayTween::OnDoubleClick() {
  if (Enabled() && trigger == PlayTrigger::OnDoubleClick) Play(true);
}

void UIPlayTween::OnHover(bool isOver) {
  OnState(isOver, PlayTrigger::OnHover, PlayTrigger::OnHoverTrue, PlayTrigger::OnHoverFalse);
}

void UIPlayTween::OnPress(bool isPressed) {
  OnState(isPressed, PlayTrigger::OnPress, PlayTrigger::OnPressTrue, PlayTrigger::OnPressFalse);
}

void UIPlayTween::OnSelect(bool isSelected) {
  OnState(isSelected, PlayTrigger::OnSelect, PlayTrigger::OnSelectTrue, PlayTrigger::OnSelectFalse);
}

void UIPlayTween::OnState(bool state, PlayTrigger either, PlayTrigger whenTrue,
                          PlayTrigger whenFalse) {
  if (!Enabled() || (trigger != either && trigger != (state ? whenTrue : whenFalse))) return;
  // Set only for the trigger that follows both states, so that OnDragOut plays back what such a
  // trigger played and leaves the one-sided ones alone.
  _activated = state && trigger == either;
  Play(state);
}

void UIPlayTween::OnDragOver() {
  if (trigger == PlayTrigger::OnHover) OnHover(true);
}

void UIPlayTween::OnDragOut() {
  if (Enabled() && std::exchange(_activated, false)) Play(false);
}

void TweenDelay::InitTween(Handle<UITweener> tween, float extraDelay) {
  _tween = tween;
  _ownDelay = tween->delay;
  // The extra delay may be negative, but the sum stops at zero: 0.2 with -0.5 gives 0.
  _changedDelay = std::max(_ownDelay + extraDelay, 0.0f);
}

void TweenDelay::ChangeDelay() {
  if (_tween) _tween->delay = _changedDelay;
}

void TweenDelay::RecoveryDelay() {
  if (_tween) _tween->delay = _ownDelay;
}

TweenElement::TweenElement(Handle<Node> root, TweentriggerType trigger, TweenElementInitType init,
                           int group)
    : _tweens(root->GetAllInChildren<UITweener>()) {
  if (init == TweenElementInitType::Stop) StopTween(trigger, group);
  if (init == TweenElementInitType::Play) PlayAsType(trigger, group);
  if (init == TweenElementInitType::Reset) ResetTween(trigger, group);
  if (init == TweenElementInitType::PlayForward) PlayForwardAsType(trigger, group);
}

std::vector<Handle<UITweener>> TweenElement::Matching(TweentriggerType trigger, int group) const {
  // A copy, so that a finish callback may call DoClear while the caller is still going through the
  // matches.
  std::vector<Handle<UITweener>> matches = _tweens;
  std::erase_if(matches, [&](const Handle<UITweener>& tween) {
    return !tween || tween->triggerType != trigger || (group != 0 && tween->triggerGroup != group);
  });
  return matches;
}

void TweenElement::ResetTween(TweentriggerType trigger, int group) const {
  for (const auto& tween : Matching(trigger, group)) tween->ResetToBeginning();
}

void TweenElement::PlayAsType(TweentriggerType trigger, int group) const {
  for (const auto& tween : Matching(trigger, group)) tween->Replay();
}

void TweenElement::PlayForwardAsType(TweentriggerType trigger, int group) const {
  for (const auto& tween : Matching(trigger, group)) tween->PlayForward();
}

void TweenElement::StopTween(TweentriggerType trigger, int group) const {
  for (const auto& tween : Matching(trigger, group)) tween->SetEnabled(false);
}

void TweenElement::StopTweenAll() const {
  for (const Handle<UITweener>& tween : _tweens) {
    if (tween) tween->SetEnabled(false);
  }
}

void TweenElement::DoClear(TweentriggerType trigger, int group) {
  PlayAsType(trigger, group);
  DoClear();
}

void TweenUtil::SetActive(Handle<Node> node, bool flag) {
  // Tweens of any trigger count here: a node with just an _onClick tween is neither switched nor
  // played.
  const std::vector<Handle<UITweener>> tweens = node->GetAll<UITweener>();
  if (tweens.empty()) return node->SetActive(flag);
  const TweentriggerType wanted = flag ? TweentriggerType::_OnShow : TweentriggerType::_OnHide;
  for (const Handle<UITweener>& tween : tweens) {
    if (tween->triggerType == wanted) tween->Play(true, {});
  }
}

}  // namespace thornvale
