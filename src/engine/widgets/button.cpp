#include "engine/widgets/button.h"

namespace engine {

void Button::OnPointerDown(PointerEvent& event) {
  _pressedWhileOn = IsInteractable();
  Control::OnPointerDown(event);
}

void Button::OnPointerClick(PointerEvent& event) {
  if (!IsInteractable() || (event.pressed == GetNode() && !_pressedWhileOn)) return;
  PlaySound();
  onClick.Invoke();
}

}  // namespace engine
