/*
 * Turns values into the look of sliders and scrollbars by setting the anchors of their handle and
 * fill nodes, so these follow the track when it changes size. A pointer's place becomes a part of
 * the track, then a limited value, and Show lays the nodes out from that. Listeners are called
 * after Show, and only when the value has changed.
 */
#include "engine/widgets/slider.h"

#include "engine/widgets/image.h"

namespace engine {
namespace {

void AnchorBetween(Node& node, int axis, float from, float to) {
  Vec2 min = node.AnchorMin(), max = node.AnchorMax();
  min[axis] = from;
  max[axis] = to;
  node.SetAnchors(min, max);
}

// How far across `track` a screen point lies; 0 and 1 are its edges.
float PartAcross(Handle<Node> track, int axis, Vec2 screenPoint) {
  const Rect rect = track->LocalRect();
  if (rect.size()[axis] <= 0) return 0;
  return (ScreenToLocal(track, screenPoint) - rect.min())[axis] / rect.size()[axis];
}

// NaN fails the comparison and so becomes 0.
float Part(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

}  // namespace

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  SetValue(_value);
}

void Slider::OnPointerDown(PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
  if (!IsInteractable()) return;
  const Handle<Node> track = handleRect ? handleRect->Parent() : GetNode();
  SetNormalizedValue(PartAcross(track, vertical, event.position));
}

void Slider::Set(float value, bool notify) {
  // Rounding comes before the limits, so a fractional limit can still be the result: with a
  // maximum of 2.5, 2.6 rounds to 3 and ends as 2.5.
  value = std::isnan(value) ? _min : Clamp(wholeNumbers ? std::round(value) : value, _min, _max);
  const bool changed = value != _value;
  _value = value;
  Show();
  if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::Show() {
  const float part = NormalizedValue();
  if (handleRect) AnchorBetween(*handleRect, vertical, part, part);
  if (!fillRect) return;
  const Handle<Image> image = fillRect->Get<Image>();
  if (image && image->fill != ImageFill::none) {
    image->SetFillAmount(part);
  } else {
    AnchorBetween(*fillRect, vertical, 0, part);
  }
}

void RangeSlider::SetLowValue(float low) {
  _low = std::min(Part(low), _high);
  Show();
}

void RangeSlider::SetHighValue(float high) {
  _high = std::max(Part(high), _low);
  Show();
}

void RangeSlider::Show() {
  if (fillRect) AnchorBetween(*fillRect, 0, _low, _high);
  if (lowHandleRect) AnchorBetween(*lowHandleRect, 0, _low, _low);
  if (highHandleRect) AnchorBetween(*highHandleRect, 0, _high, _high);
}

void Scrollbar::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  if (_value != before) onValueChanged.Invoke(_value);
}

void Scrollbar::SetValueSilently(float value) {
  _value = Part(value);
  Show();
}

void Scrollbar::SetSize(float size) {
  _size = Part(size);
  Show();
}

void Scrollbar::OnDrag(PointerEvent& event) {
  if (!IsInteractable() || !handleRect || _size >= 1) return;
  // Centres the handle on the pointer. With a size of 0.25, a pointer at 0.5 gives (0.5 - 0.125) /
  // 0.75, which is 0.5. A size of 1 leaves no room to move and would divide by zero, so it has
  // returned above.
  SetValue((PartAcross(handleRect->Parent(), vertical, event.position) - _size / 2) / (1 - _size));
}

void Scrollbar::Show() {
  if (!handleRect) return;
  const Handle<Image> image = handleRect->Get<Image>();
  if (image && image->fill != ImageFill::none) {
    image->SetFillAmount(_size);
  } else {
    // The value spans only the room the handle leaves free: at size 0.25 a value of 1 puts it from
    // 0.75 to 1.
    const float start = _value * (1 - _size);
    AnchorBetween(*handleRect, vertical, start, start + _size);
  }
}

}  // namespace engine
