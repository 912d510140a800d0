/*
 * Brings the window's events into the input system. InstallInput subscribes TakeWindowEvent to the
 * screen's events and has Input::BeginFrame run in the frame's input phase. TakeWindowEvent hands
 * an event on to the inject call for its kind, and KeyNamed turns key names into Key values on the
 * way. The collider components are registered here too, under the names that they are looked up
 * by.
 */
#include <map>

#include "engine/assets/component_registry.h"
#include "engine/base/parse.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

// Tries three readings in turn: the table, a single character, then a function key. What fits none
// of them is None, as is a character that takes several bytes. Capitals are lowered first, so "A"
// and "a" both give 97.
Key KeyNamed(const std::string& name) {
  using enum Key;
  static const std::map<std::string, Key> kNamed = {{"Backspace", Backspace},
                                                    {"Tab", Tab},
                                                    {"Return", Return},
                                                    {"Keypad Enter", Return},
                                                    {"Escape", Escape},
                                                    {"Space", Space},
                                                    {"Delete", Delete},
                                                    {"Up", Up},
                                                    {"Down", Down},
                                                    {"Left", Left},
                                                    {"Right", Right},
                                                    {"Insert", Insert},
                                                    {"Home", Home},
                                                    {"End", End},
                                                    {"PageUp", PageUp},
                                                    {"PageDown", PageDown},
                                                    {"Left Shift", LeftShift},
                                                    {"Right Shift", RightShift},
                                                    {"Left Ctrl", LeftControl},
                                                    {"Right Ctrl", RightControl},
                                                    {"Left Alt", LeftAlt},
                                                    {"Right Alt", RightAlt}};
  if (const auto named = kNamed.find(name); named != kNamed.end()) return named->second;
  // A key with a character is numbered by it.
  if (name.size() == 1) return static_cast<Key>(std::tolower(static_cast<unsigned char>(name[0])));
  // A lone "F" has already returned as the letter. "F5" reads 5 and gives F1 + 4, which relies on
  // F1 to F12 being consecutive in Key; "F0", "F13" and "Fx" end as None.
  const int function = name.starts_with('F') ? TryParseInt(name.substr(1)).value_or(0) : 0;
  if (function < 1 || function > 12) return None;
  return static_cast<Key>(static_cast<int>(F1) + function - 1);
}

void TakeWindowEvent(const WindowEvent& event) {
  using enum WindowEvent::Kind;
  switch (event.kind) {
    case PointerDown:
      return Input::InjectDown(event.position);
    case PointerMove:
      return Input::InjectMove(event.position);
    case PointerUp:
      return Input::InjectUp(event.position);
    case Wheel:
      return Input::InjectWheel(event.wheel);
    case KeyDown:
    case KeyUp:
      // A key without a Key value is dropped. Typed characters do not depend on it, as they come
      // in a Text event of their own.
      if (const Key key = KeyNamed(event.text); key != Key::None) {
        Input::InjectKey(key, event.kind == KeyDown);
      }
      return;
    case Text:
      return Input::InjectText(event.text);
  }
}

}  // namespace

void InstallInput() {
  RegisterComponent<BoxCollider>("BoxCollider");
  RegisterComponent<CircleCollider>("CircleCollider");
  RegisterComponent<PolygonCollider>("PolygonCollider");
  RegisterComponent<ColliderHitProvider>("ColliderHitProvider");
  Screen::Events().Add(&TakeWindowEvent);
  AddFrameHook(FramePhase::Input, &Input::BeginFrame);
}

}  // namespace engine
