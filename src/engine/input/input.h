#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger in this frame. Screen points are pixels from the bottom left.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};
  // When the window saw the finger's latest change, on the real clock. A quick click that came
  // whole between two frames is still shown over two, yet was held for no time.
  double time = 0;
  // The points that the finger moved through in this frame before `position`, oldest first: a
  // window may hand over several moves between two frames.
  std::vector<Vec2> passed;
};

// Escape is also the phone's back key.
// clang-format off
enum class Key {
  None, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
  Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127, Up = 273, Down, Right, Left, Insert, Home, End, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
};
// clang-format on

// What a text field acts on: a key going down (or repeating), or typed text.
struct Keystroke {
  Key key = Key::None;
  std::string text;
  bool control = false;
  bool shift = false;
};

// The fingers and keys of the current frame. The mouse is finger 0.
class Input {
 public:
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  static Touch GetTouch(int index) { return Touches().at(index); }

  // The first finger, or where the mouse or the last finger was seen.
  static Vec2 PointerPosition();
  static bool PointerWentDown();
  static bool PointerHeld();
  static bool PointerWentUp();
  // Notches turned in this frame, up is positive.
  static float Wheel();
  // Keeps the wheel's turn from also becoming a pinch.
  static void ConsumeWheel();

  static bool KeyWentDown(Key key);
  static bool KeyHeld(Key key);
  static bool KeyWentUp(Key key);
  static bool AnyKeyHeld();
  static const std::vector<Keystroke>& Keystrokes();

  // The one door for the window and for tests. What comes in shows from the next frame on; a finger
  // that goes down, moves and comes up between two frames is spread over three, and a key pressed
  // twice between them over two.
  static void InjectDown(Vec2 position, int fingerId = 0);
  static void InjectMove(Vec2 position, int fingerId = 0);
  static void InjectUp(Vec2 position, int fingerId = 0);
  static void InjectCancel();
  static void InjectWheel(float notches);
  static void InjectKey(Key key, bool down);
  static void InjectText(std::string_view text);

  // Once a frame, before the updates: takes in what was injected, then sends the pointer events
  // and runs the gesture recognizers.
  static void BeginFrame();
};

// Joins input to the window and the frame loop, and registers the colliders.
void InstallInput();

}  // namespace engine
