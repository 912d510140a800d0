#pragma once

#include "engine/base/signal.h"
#include "engine/widgets/control.h"

namespace engine {

class Button : public Control, public PointerClickHandler {
 public:
  Button() { pressScale = 0.94f; }

  Signal<> onClick;

  void OnPointerClick(PointerEvent& event) override;
};

}  // namespace engine
