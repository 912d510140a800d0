#pragma once

#include "core/prelude.h"

namespace thornvale {

// Counts down over a building that will go away.
class BuildingLimitedTimeTagLogic_Duplicate {
 public:
  static void HideBuildingTag(int entitySerialId, bool removeBuilding);
};

}  // namespace thornvale
