#pragma once

#include "buildings/tips/special_building_bubbles.h"

namespace thornvale {

// The face of the bubble over a monster's building, which the wheel draws from the building: shown
// while the monster has hit points left, and a tap on it glides there and opens the wheel.
class RedTipNodeBattleTurntableBuilding : public RedButtonNode {
 public:
  // The bubble's template.
  static constexpr char kTemplate[] = "Red/RedTipNodeBattleTurntableBuilding";
  // For the bubbles' list of faces.
  static void Draw(const Handle<Node>& bubble, const Handle<Node>& building, int);

  void RefresData(Handle<Node> building);
  void OnClick() override;

 private:
  Handle<Node> _buildingEvent;
};

}  // namespace thornvale
