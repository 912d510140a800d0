#pragma once

#include "engine/base/signal.h"
#include "engine/widgets/control.h"

namespace engine {

// A value between two bounds, growing to the right or upward. One that is not interactable is a
// progress bar.
class Slider : public Control, public DragHandler {
 public:
  // Shows the value by its fill amount if it is a filled image, else by its anchors.
  Handle<Node> fillRect;
  Handle<Node> handleRect;  // Travels across its parent.
  bool vertical = false;
  bool wholeNumbers = false;
  Signal<float> onValueChanged;

  void Fields(auto& visit) {
    Control::Fields(visit);
    visit("fillRect", fillRect);
    visit("handleRect", handleRect);
    visit("vertical", vertical);
    visit("wholeNumbers", wholeNumbers);
    visit("min", _min);
    visit("max", _max);
    visit("value", _value);
  }

  float Value() const { return _value; }
  void SetValue(float value) { Set(value, true); }
  void SetValueSilently(float value) { Set(value, false); }
  float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
  void SetNormalizedValue(float part) { SetValue(Lerp(_min, _max, part)); }
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetMinValue(float min) { SetRange(min, _max); }
  void SetMaxValue(float max) { SetRange(_min, max); }
  void SetRange(float min, float max);

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 protected:
  void OnEnable() override { Show(); }

 private:
  void Set(float value, bool notify);
  void Show();

  float _min = 0;
  float _max = 1;
  float _value = 0;
};

// A span between two values of 0 to 1 across its track, such as the days an event runs: the fill
// covers the span, and the low and high handles stand at its ends.
class RangeSlider : public Component {
 public:
  Handle<Node> fillRect;
  Handle<Node> lowHandleRect;
  Handle<Node> highHandleRect;

  void Fields(auto& visit) {
    visit("fillRect", fillRect);
    visit("lowHandleRect", lowHandleRect);
    visit("highHandleRect", highHandleRect);
    visit("low", _low);
    visit("high", _high);
  }

  float LowValue() const { return _low; }
  float HighValue() const { return _high; }
  // Each is kept within 0 to 1 and on its side of the other.
  void SetLowValue(float low);
  void SetHighValue(float high);

 protected:
  void OnEnable() override { Show(); }

 private:
  void Show();

  float _low = 0;
  float _high = 1;
};

// A handle that covers a part of its parent. The value is 0 at the left or the bottom.
class Scrollbar : public Control, public DragHandler {
 public:
  Handle<Node> handleRect;  // A filled image here shows only the size, as a progress bar.
  bool vertical = false;
  Signal<float> onValueChanged;

  void Fields(auto& visit) {
    Control::Fields(visit);
    visit("handleRect", handleRect);
    visit("vertical", vertical);
    visit("value", _value);
    visit("handleSize", _size);
  }

  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueSilently(float value);
  // The part that the handle covers.
  float Size() const { return _size; }
  void SetSize(float size);

  void OnDrag(PointerEvent& event) override;

 protected:
  void OnEnable() override { Show(); }

 private:
  void Show();

  float _value = 0;
  float _size = 1;
};

}  // namespace engine
