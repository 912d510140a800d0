#include "engine/widgets/button.h"

namespace engine {

void Button::OnPointerClick(PointerEvent&) {
  if (!IsInteractable()) return;
  PlaySound();
  onClick.Invoke();
}

}  // namespace engine
