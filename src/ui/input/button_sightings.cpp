#include "ui/input/button_sightings.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"

namespace thornvale {

void ButtonSightings::Watch(const engine::Handle<engine::Node>& button) {
  button && button->ActiveInTree() ? _seen.See(engine::ScreenRect(button)) : _seen.Forget();
}

bool ButtonSightings::WasAimedAt() const {
  const std::optional<engine::Rect> stood = _seen.StoodThroughTheAim();
  return stood && stood->Contains(engine::Input::PointerPosition());
}

}  // namespace thornvale
