#include "ui/input/button_sightings.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"

namespace thornvale {

namespace {

// How far in pixels a button may drift, as a layout settles, and still count as standing still.
constexpr float kStillPixels = 2;

}  // namespace

void ButtonSightings::Watch(const engine::Handle<engine::Node>& button) {
  if (!button || !button->ActiveInTree()) return _seen.Forget();
  _last = engine::ScreenRect(button);
  _seen.See(_last);
}

bool ButtonSightings::WasAimedAt() const {
  const std::optional<engine::Rect> stood = _seen.StoodThroughTheAim();
  return stood && stood->width >= _last.width - kStillPixels &&
         stood->height >= _last.height - kStillPixels &&
         stood->Contains(engine::Input::PointerPosition());
}

}  // namespace thornvale
