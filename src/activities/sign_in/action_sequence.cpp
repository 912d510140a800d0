/*
 * Runs queued steps one after another. Enqueue gives each step a completion that calls MoveNext,
 * so the end of one step is what starts its successor, and the group's own completion runs once
 * the queue is empty. A step ends through a tween, a delayed call or the closing of a view, or at
 * once inside Start; every path must reach OnComplete or the chain stands still.
 */
#include "activities/sign_in/action_sequence.h"

#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/common/rewards/reward_views.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr float kFadedAlpha = 0.1f;

void Hide(const Handle<Node>& item) {
  if (item) item->SetActive(false);
}

}  // namespace

Ref<Tween> FadeGraphics(Handle<Node> node, float alpha, float seconds) {
  Ref<Tween> first;
  const auto fade = [&](auto graphic) {
    // The copy keeps red, green and blue as they are, so the tween changes nothing but the alpha.
    Color faded = graphic->color;
    faded.a = alpha;
    const auto tween = TweenColor(graphic, faded, seconds);
    if (!first) first = tween;
  };
  if (!node) return first;
  for (const auto& text : node->GetAllInChildren<Text>()) fade(text);
  for (const auto& image : node->GetAllInChildren<Image>()) fade(image);
  return first;
}

void ActionSequence::Stop(bool complete) {
  if (complete && onComplete) onComplete();
  if (const auto tween = std::exchange(tweener, nullptr)) tween->Kill();
}

void ActionSequence::OnComplete() {
  // Dropped before the completion runs, because that completion may already start the next step.
  tweener = nullptr;
  if (onComplete) onComplete();
}

Waiting::Waiting(float duration, Callback<> onAction)
    : duration(duration), onAction(std::move(onAction)) {}

void Waiting::Start() {
  Log::Debug("{0}.Start() duration:{1}, {2}", "Waiting", duration, engine::Clock::RealTime());
  // A duration of zero or less ends the step inside Start, without a delayed call.
  if (duration > 0) {
    DelayedCall(duration, {this, [this] { OnComplete(); }});
  } else {
    OnComplete();
  }
}

void Waiting::OnComplete() {
  Log::Debug("{0}.OnComplete() duration:{1}, {2}", "Waiting", duration, engine::Clock::RealTime());
  if (onAction) onAction();
  ActionSequence::OnComplete();
}

MoveItem::MoveItem(Handle<Node> item, Vec3 from, Vec3 to, float duration)
    : item(std::move(item)), from(from), to(to), duration(duration) {
  // Reads the member through this, since the parameter of the same name has just been moved from.
  available = static_cast<bool>(this->item);
}

void MoveItem::Start() {
  // Tested again at the step's turn, as the node may have gone since it was queued; ending here
  // keeps the chain moving.
  if (!item) return OnComplete();
  item->SetActive(true);
  item->SetPosition(from);
  tweener = TweenMove(item, to, duration)->OnComplete({this, [this] { OnComplete(); }});
}

void MoveItem::OnComplete() {
  Hide(item);
  ActionSequence::OnComplete();
}

FadeItem::FadeItem(Handle<Node> item, float duration) : item(std::move(item)), duration(duration) {
  available = static_cast<bool>(this->item);
}

// The first tween ends the step; the others run beside it.
void FadeItem::Start() {
  if (!item) return OnComplete();
  item->SetActive(true);
  tweener = FadeGraphics(item, kFadedAlpha, duration);
  // A node without texts or images gives no tween, and then nothing would ever call OnComplete.
  if (!tweener) return OnComplete();
  tweener->OnComplete({this, [this] { OnComplete(); }});
}

void FadeItem::OnComplete() {
  Hide(item);
  ActionSequence::OnComplete();
}

FillSlider::FillSlider(Handle<Slider> slider, float from, float to, float speed)
    : slider(std::move(slider)), from(from), to(to), speed(speed) {
  available = static_cast<bool>(this->slider);
}

void FillSlider::Start() {
  if (!slider) return OnComplete();
  // Ends an earlier fill that still writes to this slider. SetTarget below ties the new tween to
  // the slider so that it can be found the same way.
  KillTweens(slider);
  slider->SetValue(from);
  // From 20 to 80 at speed 30 takes 60 / 30 = 2 seconds, and as long from 80 to 20. A speed of
  // zero or less gives 0 seconds instead of a division by zero.
  const float seconds = speed > 0 ? std::abs(to - from) / speed : 0;
  TweenValue(from, to, seconds,
             {slider, [slider = slider](float value) { slider->SetValue(value); }})
      ->SetTarget(slider)
      ->OnComplete({this, [this] { OnComplete(); }});
}

PopopRewardUI::PopopRewardUI(const Params& params) : PopopRewardUI(params.uikey, params.param) {}

PopopRewardUI::PopopRewardUI(std::string vmName, Payload reward)
    : vmName(std::move(vmName)), reward(std::move(reward)) {
  available = !this->vmName.empty() && this->reward.HasValue();
}

// Views that run a completion when they close hold the chain until then: until this opening's
// closing, also when it waits its turn behind rewards that the view shows already.
void PopopRewardUI::Start() {
  const auto view = OpenThen(vmName, reward, {this, [this] { OnComplete(); }});
  // A null result or a view of another kind gives no completion to wait for.
  if (!dynamic_cast<CompletingView*>(view.get())) OnComplete();
}

Ref<ActionGroup> ActionGroup::OnComplete(Callback<> onComplete) {
  // Replaces an earlier completion and stays set after it has run, so a later chain on the same
  // group ends with it too.
  _onComplete = std::move(onComplete);
  return Ref<ActionGroup>(this);
}

void ActionGroup::Enqueue(Ref<ActionSequence> step) {
  if (!step->available) return;
  // Overwrites a completion that the step already carried.
  step->onComplete = {this, [this] { MoveNext(); }};
  _actionQueue.push_back(std::move(step));
}

void ActionGroup::Start() {
  if (!_action) MoveNext();
}

void ActionGroup::MoveNext() {
  // Cleared first, so that the group's completion finds it idle and may queue and start a new
  // chain.
  _action = nullptr;
  if (_actionQueue.empty()) {
    if (_onComplete) _onComplete();
    return;
  }
  _action = _actionQueue.front();
  _actionQueue.pop_front();
  // The step may end at once, and start the next from within.
  const Ref<ActionSequence> running = _action;
  // The local reference keeps the step alive while a nested MoveNext replaces _action.
  running->Start();
}

void ActionGroup::Clear() { _actionQueue.clear(); }

void ActionGroup::Stop(bool complete) {
  if (!_action) return;
  _action = nullptr;
  _actionQueue.clear();
  if (complete && _onComplete) _onComplete();
}

}  // namespace thornvale
