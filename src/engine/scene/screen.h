#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace engine {

// What the window reports of mouse and keyboard, during FramePhase::Input and before its hooks.
struct WindowEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };

  Kind kind = Kind::PointerMove;
  Vec2 position{0, 0};  // Of the pointer, in screen pixels.
  float wheel = 0;      // Notches, positive away from the user.
  std::string text;     // The typed UTF-8, or a key's name: "Escape", "Backspace", "Return", "A".
  bool control = false;
};

// The surface that the game is shown on, real or not. Screen points are pixels from the bottom
// left.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  static void SetSize(int width, int height);
  static Signal<>& Resized();
  static Signal<const WindowEvent&>& Events();
};

// The running program, as the game sees it.
class Application {
 public:
  // Asks for the run to end after this frame.
  static void Quit();
  static bool QuitRequested();
  static bool IsHeadless();
  // Frames a second that the window aims at.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);

 private:
  friend class Runtime;
  static void SetHeadless(bool headless);
};

}  // namespace engine
