/*
 * Turns pointer, touch and key input into callbacks, partly at once in the handlers and partly in
 * Update, where time or polled input decides. The components share no state with each other.
 */
#include "ui/input/pointer_components.h"

#include "engine/base/clock.h"
#include "engine/input/pointer_dispatcher.h"

namespace thornvale {
namespace {

bool FirstTouchIs(TouchPhase phase) {
  return Input::TouchCount() > 0 && Input::GetTouch(0).phase == phase;
}

}  // namespace

void ButtonEventTrigger::Update() {
  if (_clickTimes == 0) return;
  _clickIntervalTime += Clock::DeltaTime();
  // The wait runs from the first click and later clicks do not extend it. At 0.3 s, clicks at 0
  // and 0.2 s give one double click, and so do three clicks.
  if (_clickIntervalTime < doubleClickIntervalTime) return;
  _clickIntervalTime = 0;
  (std::exchange(_clickTimes, 0) > 1 ? onDoubleClick : onClick)();
}

void ButtonLongPressEx::OnPointerDown(PointerEvent&) { _pressedAt = Clock::RealTime(); }

void ButtonLongPressEx::OnPointerUp(PointerEvent&) {
  const std::optional<double> pressedAt = std::exchange(_pressedAt, std::nullopt);
  // A long press or leaving the node has already emptied the time, so the release is then no
  // click.
  if (pressedAt && Clock::RealTime() - *pressedAt < mDuration) _onClick();
}

void ButtonLongPressEx::Update() {
  if (!_pressedAt || Clock::RealTime() - *_pressedAt <= mDuration) return;
  // Cleared before the callback, so one press gives one long press.
  _pressedAt.reset();
  _onLongPress();
}

template <class Handler>
void PassEvent::Pass(PointerEvent& event, void (Handler::*handle)(PointerEvent&)) {
  // Two of these over each other would hand the event back and forth.
  if (std::exchange(_passing, true)) return;
  for (const Hit& hit : PointerDispatcher::Current().HitTest(event.position)) {
    // The node that took the event is left out, or it would get it again.
    if (!hit.object || hit.object == event.hit.object) continue;
    PointerDispatcher::Send(hit.object, handle, event);
  }
  _passing = false;
}

void PassEvent::OnPointerDown(PointerEvent& event) {
  Pass(event, &PointerDownHandler::OnPointerDown);
}
void PassEvent::OnPointerUp(PointerEvent& event) { Pass(event, &PointerUpHandler::OnPointerUp); }
void PassEvent::OnPointerClick(PointerEvent& event) {
  Pass(event, &PointerClickHandler::OnPointerClick);
}

std::optional<Vec2> InputXPlatform::TouchUp() {
  if (!FirstTouchIs(TouchPhase::Ended)) return std::nullopt;
  return Input::GetTouch(0).position;
}

void KeyboardBehaviour::Add(Key key, Callback<> action) {
  std::vector<Callback<>>& actions = _actions[key];
  // An action already listed for the key is not added twice.
  if (std::ranges::count(actions, action) == 0) actions.push_back(std::move(action));
}

void KeyboardBehaviour::Remove(Key key, const Callback<>& action) {
  if (auto* actions = _actions.Find(key)) std::erase(*actions, action);
}

void KeyboardBehaviour::Update() {
  for (const auto& [key, actions] : _actions) {
    if (!Input::KeyWentDown(key)) continue;
    // The copy lets an action add or remove actions while the list is run.
    for (const Callback<>& action : std::vector(actions)) action();
    return;
  }
}

void OnInput::Update() {
  // The callback is taken out before it runs, so it may set the next one through Init.
  if (_callback && FirstTouchIs(TouchPhase::Began)) std::exchange(_callback, nullptr)();
}

}  // namespace thornvale
