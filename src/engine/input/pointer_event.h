#pragma once

#include <cstdint>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace engine {

class Camera;
class Node;

// An object found under a screen point.
struct Hit {
  Handle<Node> object;
  Handle<Camera> camera;  // The one that shows the object.
  Vec3 worldPosition{};
  int64_t order = 0;  // The highest is in front.
  // Where a provider places an object: which of the trees that it draws by themselves holds it,
  // counted from the back. What a later tree holds is drawn over what an earlier one does.
  int sheet = 0;
};

// One finger (or the mouse) and what it has touched. Screen points are pixels from the bottom left.
// Handlers may change it: clearing `eligibleForClick` cancels the click, and setting `dragged`
// hands the rest of the drag to another object.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{};
  Vec2 delta{};  // Since the previous frame.
  Vec2 pressPosition{};
  Vec2 scrollDelta{};  // Wheel notches, up is positive.
  Hit hit;             // What is in front under the pointer now.
  Hit pressHit;        // What was in front when it went down.
  Handle<Node> pressed;
  Handle<Node> dragged;
  int clickCount = 0;
  bool down = false;
  bool dragging = false;
  bool eligibleForClick = false;
};

// A component hears pointer events by also deriving from the interfaces below. An event goes to the
// nearest object, from the one hit up through its parents, that has an enabled component of the
// kind; every such component of that object hears it.

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is by then.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};

// A press and release on the same object, unless another object took the drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

// Enter and exit reach the object under the pointer and all its parents, also during a drag.
// Lifting the finger is an exit.
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // At the press, before the pointer has moved: where a gliding list stops.
  virtual void OnPotentialDrag(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent& event) = 0;
  virtual void OnEndDrag(PointerEvent&) {}
};

// A drag was released over this object.
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEvent& event) = 0;
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEvent& event) = 0;
};

// A press selects the nearest object with such a component and deselects the previous one.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

}  // namespace engine
