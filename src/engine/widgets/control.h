#pragma once

#include <string>

#include "engine/input/pointer_event.h"
#include "engine/widgets/canvas.h"

namespace engine {

// A widget that the player works. It is hit through the graphics on and below its node, and by its
// rectangle when the node has no graphic.
class Control : public Component,
                public CanvasModifier,
                public PointerDownHandler,
                public PointerUpHandler {
 public:
  bool interactable = true;
  bool greyWhenOff = true;  // While it is not interactable.
  float pressScale = 1;     // How it is drawn while pressed; the node's own scale is not touched.
  std::string sound;        // See WidgetHooks::playSound.
  // Switched off only while a guide leads the player elsewhere: drawn as it is when on.
  bool heldStill = false;

  void Fields(auto& visit) {
    visit("interactable", interactable);
    visit("greyWhenOff", greyWhenOff);
    visit("pressScale", pressScale);
    visit("sound", sound);
  }

  // Running, interactable, and in no canvas group that forbids it.
  bool IsInteractable() const;
  bool IsPressed() const { return _pressed; }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void Modify(CanvasState& state) const override;

 protected:
  void PlaySound() const;
  void OnAttach() override;
  void OnDisable() override;

 private:
  void SetPressed(bool pressed);
  float PressDepth() const;

  bool _pressed = false;
  float _depthAtChange = 0;
  double _changedAt = 0;
};

}  // namespace engine
