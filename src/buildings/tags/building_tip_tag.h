#pragma once

#include "core/prelude.h"

namespace thornvale {

// Draws the eye to a building that will go away.
class BuildingTipTagLogic_Duplicate {
 public:
  static void HideBuildingTag(int entitySerialId, bool removeBuilding);
};

}  // namespace thornvale
