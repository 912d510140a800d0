#pragma once

#include "buildings/building_event.h"

namespace thornvale {

// The lighthouse on the map.
class ShipOrderBuildingView : public BuildingEvent {
 public:
  void isWorkSpine(bool working);
  void Init();
  bool isInAnimation = false;
};

}  // namespace thornvale
