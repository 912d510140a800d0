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

// A key going down, repeating or coming up, or a typed text, as it came.
struct KeyChange {
  Key key = Key::None;
  bool down = false;
  // Down from up, as opposed to a held key's repeat.
  bool pressed = false;
  std::string text;
};

struct State {
  std::deque<Change> injected;
  std::deque<KeyChange> injectedKeys;
  // The keys held once every injected change is taken in.
  std::set<Key> injectedHeld;
  int64_t keysDown = 0;
  // Of the keys gone down, those shown up to the current frame.
  int64_t keysShown = 0;
  std::vector<Touch> touches;
  float nextWheel = 0;
  FrameInput now;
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

bool IsHeld(const std::set<Key>& held, Key left, Key right) {
  return held.contains(left) || held.contains(right);
}

Keystroke StrokeOf(Key key) {
  const auto& held = state->held;
  return {.key = key,
          .text = "",
          .control = IsHeld(held, Key::LeftControl, Key::RightControl),
          .shift = IsHeld(held, Key::LeftShift, Key::RightShift)};
}

// A key pressed again after it went down in this frame waits for the next, as a second tap does:
// each press is seen by what asks whether the key went down.
bool WaitsForTheNextFrame(const KeyChange& change) {
  return change.pressed && state->now.wentDown.contains(change.key);
}

void Take(const KeyChange& change) {
  FrameInput& now = state->now;
  if (change.key == Key::None) {
    now.keystrokes.push_back({.text = change.text});
  } else if (!change.down) {
    if (state->held.erase(change.key) > 0) now.wentUp.insert(change.key);
  } else {
    if (change.pressed) {
      state->held.insert(change.key);
      now.wentDown.insert(change.key);
      ++state->keysShown;
    }
    now.keystrokes.push_back(StrokeOf(change.key));
  }
}

void AdvanceKeys() {
  state->now = {.wheel = std::exchange(state->nextWheel, 0)};
  auto& injected = state->injectedKeys;
  while (!injected.empty() && !WaitsForTheNextFrame(injected.front())) {
    Take(injected.front());
    injected.pop_front();
  }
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
void Input::InjectWheel(float notches) { state->nextWheel += notches; }

void Input::InjectKey(Key key, bool down) {
  auto& held = state->injectedHeld;
  if (!down) {
    if (held.erase(key) > 0) state->injectedKeys.push_back({.key = key});
    return;
  }
  const bool pressed = held.insert(key).second;
  if (pressed) ++state->keysDown;
  state->injectedKeys.push_back({.key = key, .down = true, .pressed = pressed});
}

void Input::InjectText(std::string_view text) {
  state->injectedKeys.push_back({.text = std::string(text)});
}

void Input::BeginFrame() {
  const int64_t keysShownBefore = state->keysShown;
  AdvanceKeys();
  AdvanceTouches(keysShownBefore);
  PointerDispatcher::Current().Update();
  Gestures::Update();
}

}  // namespace engine
