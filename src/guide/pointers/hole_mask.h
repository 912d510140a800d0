#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/input/input_temp_data.h"

namespace engine {
class Button;
class CanvasGroup;
class HoleVeil;
class Image;
}  // namespace engine

namespace thornvale {

// Beside the dark veil of a guide's mask: taps inside the hole, its `hole` node's rectangle, reach
// what lies beneath; a press on the veil released inside the hole is kept, to be handed on once
// the guide says so.
class HoleMask : public Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler {
 public:
  Handle<Node> hole;

  void Fields(auto& visit) { visit("maskRect", hole); }

  // The taps that a hole took on their release, to be handed on to what lies beneath.
  static std::vector<InputTempData<engine::PointerClickHandler>>& mInputs();
  // Whether a tap at the screen point stops on the mask: only outside the hole, while it is on.
  bool IsRaycastLocationValid(Vec2 screenPoint) const;
  // The lower edges are inside the hole, the upper ones outside.
  bool IsInclude(Vec2 screenPoint) const;
  // Keeps a click for each object under the event's place but the mask itself.
  void Pass(engine::PointerEvent& event);
  // Clicks what was kept; true when each took it, also when there was none.
  static bool ExecuteEventFunctions();
  void SetOnEnable();
  void SetOnDisable();

  void OnPointerDown(engine::PointerEvent&) override {}
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent&) override {}

 private:
  Handle<engine::HoleVeil> Veil() const;
};

// A text under a mask that shows only outside the mask's hole.
class HoleText : public engine::Text {
 public:
  void Paint(engine::Painter& painter) override;

 private:
  Handle<HoleMask> EnclosingMask() const;
};

// An image under a mask that shows only outside the mask's hole, such as a curtain that a slit
// opens.
class HoleImage : public engine::Image {
 public:
  void Paint(engine::Painter& painter) override;
};

// Keeps the taps that pass a circle veil to its target image's rectangle.
class EventPenetrate : public Component {
 public:
  Handle<engine::Image> target;

  void Fields(auto& visit) { visit("target", target); }
  void SetTargetImage(Handle<engine::Image> image);
  // Whether a tap at the screen point stops on the veil.
  bool IsRaycastLocationValid(Vec2 screenPoint) const;

 private:
  void Start() override { SetTargetImage(target); }
};

// A round hole in a dark veil that shrinks onto one target image after another.
class CircleShaderController : public Component {
 public:
  std::vector<Handle<engine::Image>> Targets;
  Handle<engine::Image> Target;

  void Fields(auto& visit) { visit("Targets", Targets); }

  // Moves on to the next target, after the last back to the first.
  void ChangeTarget();
  float CurrentRadius() const { return _currentRadius; }
  float Radius() const { return _radius; }
  Vec2 Center() const { return _center; }
  static Vec2 WorldToCanvasPos(Handle<Node> canvas, Vec3 world);

 private:
  void Awake() override;
  void Update() override;
  // The veil's hole is the circle's box.
  void ShowCircle();

  Handle<EventPenetrate> ev;
  Handle<engine::HoleVeil> _veil;
  Handle<Node> _hole;
  int currentIndex = 0;
  Vec2 _center{0};
  float _radius = 0;
  float _currentRadius = 0;
  float _shrinkTime = 0.5f;
  float _shrinkVelocity = 0;
};

// Dims its background under a one-button overlay, until the button is pressed.
class NewGuide : public Component {
 public:
  static constexpr char kPreference[] = "isFirstTime";

  Handle<Node> guideTemplate;
  Handle<Node> bgObject;
  int isFirstTime = 0;

  void Fields(auto& visit) {
    visit("guideTemplate", guideTemplate);
    visit("bgObject", bgObject);
  }

  void OnGuidClick();

 private:
  void Start() override;

  Handle<engine::CanvasGroup> canvasGroup;
  Handle<Node> guideObject;
  Handle<engine::Button> guidBtn;
};

}  // namespace thornvale
