#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

class BuildingEvent;
class BuildingLimitedTimeData;

// Counts down over a building that will go away.
class BuildingLimitedTimeTagLogic_Duplicate {
 public:
  static void HideBuildingTag(int entitySerialId, bool removeBuilding);
  // Over every building of the island on show that has one.
  static void ShowAllBuildingLimitedTag();
  static void ShowBuildingLimitedTag(Handle<Node> binder, const std::string& sid,
                                     Ref<BuildingLimitedTimeData> data,
                                     Handle<BuildingEvent> building, bool refresh);
};

}  // namespace thornvale
