#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/node.h"

// Components that hand pointer, touch and key input to callbacks.
namespace thornvale {

using PointerCallback = Callback<void(PointerEvent&)>;

// Passes on presses and drags, and tells single clicks from double ones by waiting.
class ButtonEventTrigger : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public DragHandler {
 public:
  float doubleClickIntervalTime = 0.3f;
  PointerCallback onPointerDown, onPointerUp, onBeginDrag, onDrag, onEndDrag;
  Callback<> onClick, onDoubleClick;

  void Fields(auto& visit) { visit("doubleClickIntervalTime", doubleClickIntervalTime); }

  void OnPointerDown(PointerEvent& event) override { onPointerDown(event); }
  void OnPointerUp(PointerEvent& event) override { onPointerUp(event); }
  void OnBeginDrag(PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(PointerEvent& event) override { onEndDrag(event); }
  void OnPointerClick(PointerEvent&) override { ++_clickTimes; }

 private:
  void Update() override;

  float _clickIntervalTime = 0;
  int _clickTimes = 0;
};

// A press is a click if it ends within `mDuration`, and a long press as soon as it lasts longer.
class ButtonLongPressEx : public Component,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public PointerExitHandler {
 public:
  float mDuration = 2;

  void Fields(auto& visit) { visit("mDuration", mDuration); }
  void SetOnLongPressListener(Callback<> action) { _onLongPress = std::move(action); }
  void SetOnClickListener(Callback<> action) { _onClick = std::move(action); }

  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override { _pressedAt.reset(); }

 private:
  void Update() override;

  Callback<> _onLongPress;
  Callback<> _onClick;
  std::optional<double> _pressedAt;
};

class UIEvent : public Component,
                public PointerEnterHandler,
                public PointerExitHandler,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerClickHandler {
 public:
  void SetOnPointerEnter(PointerCallback callback) { _enter = std::move(callback); }
  void SetOnPointerExit(PointerCallback callback) { _exit = std::move(callback); }
  void SetOnPointerDown(PointerCallback callback) { _down = std::move(callback); }
  void SetOnPointerUp(PointerCallback callback) { _up = std::move(callback); }
  void SetOnPointerClick(PointerCallback callback) { _click = std::move(callback); }

  void OnPointerEnter(PointerEvent& event) override { _enter(event); }
  void OnPointerExit(PointerEvent& event) override { _exit(event); }
  void OnPointerDown(PointerEvent& event) override { _down(event); }
  void OnPointerUp(PointerEvent& event) override { _up(event); }
  void OnPointerClick(PointerEvent& event) override { _click(event); }

 private:
  PointerCallback _enter, _exit, _down, _up, _click;
};

// Lets everything else under the pointer have the presses and clicks that its node takes.
class PassEvent : public Component,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public PointerClickHandler {
 public:
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;

 private:
  template <class Handler>
  void Pass(PointerEvent& event, void (Handler::*handle)(PointerEvent&));

  bool _passing = false;
};

namespace InputXPlatform {

// Where the first finger was lifted, in the frame in which it was.
std::optional<Vec2> TouchUp();

}  // namespace InputXPlatform

// In each frame, runs the actions of the first of its keys that went down.
class KeyboardBehaviour : public Component {
 public:
  void Add(Key key, Callback<> action);
  void Remove(Key key, const Callback<>& action);

 private:
  void Update() override;

  OrderedMap<Key, std::vector<Callback<>>> _actions;
};

// Calls back once, at the next touch anywhere.
class OnInput : public Component {
 public:
  void Init(Callback<> callback) { _callback = std::move(callback); }

 private:
  void Update() override;

  Callback<> _callback;
};

}  // namespace thornvale
