/*
 * Passes a click on to sound and listeners if the button is interactable at that moment.
 */
#include "engine/widgets/button.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

void Button::OnPointerDown(PointerEvent& event) {
  _pressedWhileOn = IsInteractable();
  Control::OnPointerDown(event);
}

void Button::OnPointerClick(PointerEvent& event) {
  // The flag tells of this button's own press, so it counts only when the event's press was on
  // this node.
  if (!IsInteractable() || (event.pressed == GetNode() && !_pressedWhileOn)) return;
  PlaySound();
  onClick.Invoke();
}

bool AnyButtonHeld(const Node& root) {
  return std::ranges::any_of(root.GetAllInChildren<Button>(),
                             [](const Handle<Button>& button) { return button->IsPressed(); });
}

}  // namespace engine
