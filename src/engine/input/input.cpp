#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/base/clock.h"
#include "engine/base/run_local.h"
#include "engine/input/gesture.h"
#include "engine/input/pointer_dispatcher.h"

namespace engine {
namespace {

// What lasts one frame, apart from the touches.
struct FrameInput {
  std::set<Key> wentDown;
  std::set<Key> wentUp;
  std::vector<Keystroke> keystrokes;
  float wheel = 0;
};

// A change of a finger as it came, after that many keys had gone down.
struct Change {
  Touch touch;
  int64_t keysBefore = 0;
};

struct State {
  std::deque<Change> injected;
  int64_t keysDown = 0;
  // Of the keys gone down, those shown before the current frame.
  int64_t keysShown = 0;
  std::vector<Touch> touches;
  FrameInput next;
  FrameInput now;
  std::set<Key> nextHeld;
  std::set<Key> held;
  Vec2 pointer{};
};
RunLocal<State> state;

bool IsOver(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool CancelTouches() {
  auto& touches = state->touches;
  if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
  for (Touch& touch : touches) {
    if (!IsOver(touch)) touch.phase = TouchPhase::Canceled;
  }
  return true;
}

// False when the change must wait for the next frame, because it would hide a press, a move or a
// release.
bool Apply(const Touch& change) {
  if (change.phase == TouchPhase::Canceled) return CancelTouches();
  auto& touches = state->touches;
  const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
  if (touch == touches.end()) {
    if (change.phase == TouchPhase::Began) touches.push_back(change);
    state->pointer = change.position;
    return true;
  }
  if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
  // A release right after a move waits, so that a quick flick still shows one frame of moving.
  if (touch->phase == TouchPhase::Moved && change.phase == TouchPhase::Ended) return false;
  if (touch->phase == TouchPhase::Moved && change.phase == TouchPhase::Moved) {
    touch->passed.push_back(touch->position);
  }
  touch->delta += change.position - touch->position;
  touch->position = change.position;
  touch->time = change.time;
  touch->phase = change.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
  return true;
}

// Stamped with the frame's clock, as the window hands its events over when a frame begins.
void Inject(Touch change) {
  change.time = Clock::RealTime();
  state->injected.push_back({std::move(change), state->keysDown});
}

// A press that came after a key waits for the frame after the key's, so that the back key closes
// a view before a click meant for what lies beneath it lands.
bool CameAfterKeysOfThisFrame(const Change& change, int64_t shownBefore) {
  return change.keysBefore > shownBefore;
}

void AdvanceTouches(int64_t keysShownBefore) {
  std::erase_if(state->touches, IsOver);
  for (Touch& touch : state->touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
    touch.passed.clear();
  }
  auto& injected = state->injected;
  while (!injected.empty() && !CameAfterKeysOfThisFrame(injected.front(), keysShownBefore) &&
         Apply(injected.front().touch)) {
    injected.pop_front();
  }
  if (!state->touches.empty()) state->pointer = state->touches.front().position;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return state->touches; }
Vec2 Input::PointerPosition() { return state->pointer; }
bool Input::PointerWentDown() { return TouchCount() > 0 && GetTouch(0).phase == TouchPhase::Began; }
bool Input::PointerHeld() { return TouchCount() > 0 && !IsOver(GetTouch(0)); }
bool Input::PointerWentUp() { return TouchCount() > 0 && IsOver(GetTouch(0)); }
float Input::Wheel() { return state->now.wheel; }
void Input::ConsumeWheel() { state->now.wheel = 0; }

bool Input::KeyWentDown(Key key) { return state->now.wentDown.contains(key); }
bool Input::KeyHeld(Key key) { return state->held.contains(key); }
bool Input::AnyKeyHeld() { return !state->held.empty(); }
bool Input::KeyWentUp(Key key) { return state->now.wentUp.contains(key); }
const std::vector<Keystroke>& Input::Keystrokes() { return state->now.keystrokes; }

void Input::InjectDown(Vec2 position, int fingerId) {
  Inject({fingerId, TouchPhase::Began, position});
}
void Input::InjectMove(Vec2 position, int fingerId) {
  Inject({fingerId, TouchPhase::Moved, position});
}
void Input::InjectUp(Vec2 position, int fingerId) {
  Inject({fingerId, TouchPhase::Ended, position});
}
void Input::InjectCancel() { Inject({.phase = TouchPhase::Canceled}); }
void Input::InjectWheel(float notches) { state->next.wheel += notches; }

void Input::InjectKey(Key key, bool down) {
  auto& held = state->nextHeld;
  if (!down) {
    if (held.erase(key) > 0) state->next.wentUp.insert(key);
    return;
  }
  if (held.insert(key).second) {
    state->next.wentDown.insert(key);
    ++state->keysDown;
  }
  state->next.keystrokes.push_back(
      {.key = key,
       .text = "",
       .control = held.contains(Key::LeftControl) || held.contains(Key::RightControl),
       .shift = held.contains(Key::LeftShift) || held.contains(Key::RightShift)});
}

void Input::InjectText(std::string_view text) {
  state->next.keystrokes.push_back({.text = std::string(text)});
}

void Input::BeginFrame() {
  AdvanceTouches(std::exchange(state->keysShown, state->keysDown));
  state->now = std::exchange(state->next, {});
  state->held = state->nextHeld;
  PointerDispatcher::Current().Update();
  Gestures::Update();
}

}  // namespace engine
