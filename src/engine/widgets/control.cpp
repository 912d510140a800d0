/*
 * Keeps a press as a depth from 0 to 1, worked out from the clock whenever it is asked for, so
 * nothing runs per frame. Pointer events start the travel and Modify turns the depth into a scale
 * of the picture.
 */
#include "engine/widgets/control.h"

#include "engine/base/clock.h"
#include "engine/widgets/hooks.h"

namespace engine {
namespace {

constexpr float kPressSeconds = 0.07f;

}  // namespace

bool Control::IsInteractable() const {
  if (!interactable || !IsRunning()) return false;
  // Starts at the control's own node, so a group beside it counts as much as one further up.
  for (const Node* node = GetNode().get(); node; node = node->RawParent()) {
    const Handle<CanvasGroup> group = node->Get<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return true;
}

void Control::OnPointerDown(PointerEvent&) { SetPressed(IsInteractable()); }
void Control::OnPointerUp(PointerEvent&) { SetPressed(false); }

void Control::Modify(CanvasState& state) const {
  state.grey |= greyWhenOff && !interactable && !heldStill;
  const float scale = Lerp(1, pressScale, PressDepth());
  if (scale == 1) return;
  const Vec2 centre = GetNode()->WorldRect().center();
  // The rightmost applies first: the centre goes to the origin, is scaled there and goes back, all
  // before any effect from above.
  state.effect = state.effect * Affine::Translation(centre) * Affine::Scaling(Vec2(scale)) *
                 Affine::Translation(-centre);
}

void Control::PlaySound() const {
  if (!sound.empty()) WidgetHooks::Current().playSound(sound);
}

void Control::OnAttach() { GetNode()->MakeRect(); }

void Control::OnDisable() {
  _pressed = false;
  _depthAtChange = 0;
}

void Control::SetPressed(bool pressed) {
  // Read before the fields it depends on change. Released after 0.035 of the 0.07 seconds, the
  // depth starts back from 0.5 without a jump.
  _depthAtChange = PressDepth();
  _changedAt = Clock::RealTime();
  _pressed = pressed;
}

float Control::PressDepth() const {
  const float travel = static_cast<float>(Clock::RealTime() - _changedAt) / kPressSeconds;
  return Clamp01(_depthAtChange + (_pressed ? travel : -travel));
}

}  // namespace engine
