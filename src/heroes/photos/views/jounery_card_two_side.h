#pragma once

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace thornvale {

// The axis along which a two-faced card turns.
ENGINE_ENUM(Axis, x = 0, y = 1, z = 2);

// A card with two faces that turns over as its scale along one axis passes the threshold: below it
// the back shows, above it the front. A scale animation through the threshold flips it.
//
//   <Box name="root" scale="-1 1" with="JouneryCardTwoSide" Front="frontRoot" Back="backRoot"/>
class JouneryCardTwoSide : public Component {
 public:
  Handle<Node> Front;
  Handle<Node> Back;
  Axis FlipAxis = Axis::x;
  float ScaleThreshold = 0;
  Signal<> OnFlip;
  bool DebugMode = false;
  float ScaleValue = 1;

  void Fields(auto& visit) {
    visit("Front", Front);
    visit("Back", Back);
    visit("FlipAxis", FlipAxis);
    visit("ScaleThreshold", ScaleThreshold);
    visit("DebugMode", DebugMode);
    visit("ScaleValue", ScaleValue);
  }

  bool BackVisible() const { return _backVisible; }
  void Initialization();
  // The template's preview: in debug mode the scale follows ScaleValue.
  void IfEditor();
  float GetScaleValue() const;

 protected:
  void Start() override { Initialization(); }

 private:
  void Update() override;
  void ShowFaces(bool backVisible);

  bool _backVisible = false;
  bool _initialized = false;
};

}  // namespace thornvale
