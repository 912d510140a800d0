#pragma once

#include "core/prelude.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/input/pointer_event.h"

namespace thornvale {

// A pointer event kept to be handed on later, as a guide's mask hands the taps that its hole let
// through to what lies beneath.
template <class Handler>
struct InputTempData {
  Handle<Node> GameObject;
  PointerEvent PointerEventData;
  void (Handler::*EventFunction)(PointerEvent&) = nullptr;

  // False when the object has no such handler, or is gone.
  bool Execute() {
    return EventFunction && PointerDispatcher::Send(GameObject, EventFunction, PointerEventData);
  }
};

}  // namespace thornvale
