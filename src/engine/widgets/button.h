#pragma once

#include "engine/base/signal.h"
#include "engine/widgets/control.h"

namespace engine {

class Button : public Control, public PointerClickHandler {
 public:
  Button() { pressScale = 0.94f; }

  Signal<> onClick;

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  // A press that the button took while it was off is no click, though the button comes on before
  // the release: a guard against a second tap would let that tap through.
  bool _pressedWhileOn = false;
};

// Whether a finger holds down a button in the tree under `root`.
bool AnyButtonHeld(const Node& root);

}  // namespace engine
