#pragma once

#include "core/prelude.h"
#include "engine/anim/curve.h"
#include "engine/scene/component.h"

namespace thornvale {

// How far, how long and how one of the edit dialog's side panels slides, as its template sets it.
class BuildingEditorPanelMoveArg : public Component {
 public:
  void Fields(auto& visit) {
    visit("MoveDistance", MoveDistance);
    visit("Duration", Duration);
    visit("Curve", Curve);
  }

  float MoveDistance = 300;
  float Duration = 1;  // Seconds.
  engine::Curve Curve = engine::Curve({{0, 1}, {0, 1}});
};

}  // namespace thornvale
