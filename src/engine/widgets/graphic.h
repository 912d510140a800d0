#pragma once

#include "engine/assets/material.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace engine {

class Canvas;
class Painter;

// Something that the canvas above it draws in its node's rectangle, and that taps can land on.
class Graphic : public Component {
 public:
  Color color;
  Ref<Material> material;
  bool raycastTarget = true;
  // Lets taps through, unless its own node listens for them: an icon never blocks a button.
  bool passive = false;
  // Drawn as a part of the graphic above it, such as a bubble's tail or a pill hung on a button:
  // where it reaches past that graphic, it takes the taps that the graphic takes.
  bool partOfParent = false;

  void Fields(auto& visit) {
    visit("color", color);
    visit("material", material);
    visit("raycast", raycastTarget);
    visit("passive", passive);
    visit("partOfParent", partOfParent);
  }

  void SetAlpha(float alpha) { color.a = alpha; }
  void SetGrey(bool grey) { material = grey ? Material::Grey() : nullptr; }
  Handle<Canvas> GetCanvas() const;

  // The painter is set to this node's transform. Must not change the scene.
  virtual void Paint(Painter& painter) = 0;
  // Whether a tap at this point of the node's space lands on it.
  virtual bool Covers(Vec2 local) const;
  // Whether it draws something at this point of the node's space, whether or not it takes taps
  // there: the wheel over a label of the interface is the interface's.
  virtual bool Shows(Vec2 local);
  // Whether taps that land on it stop here, wherever they land.
  bool TakesTaps() const;

 protected:
  void OnAttach() override;
  // A canvas in the world is culled by the box around its graphics.
  void OnEnable() override { TellCanvas(); }
  void OnMoved() override { TellCanvas(); }
  void OnRectChanged() override { TellCanvas(); }
  void OnParentChanged() override { TellCanvas(); }

 private:
  void TellCanvas() const;
};

}  // namespace engine
