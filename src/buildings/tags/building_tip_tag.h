#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

class BuildingEvent;
class BuildingLimitedTimeData;

// Draws the eye to a building that will go away.
class BuildingTipTagLogic_Duplicate {
 public:
  static void HideBuildingTag(int entitySerialId, bool removeBuilding);
  static void ShowBuildingLimitedTag(Handle<Node> binder, const std::string& sid,
                                     Ref<BuildingLimitedTimeData> data,
                                     Handle<BuildingEvent> building, bool refresh);
};

}  // namespace thornvale
