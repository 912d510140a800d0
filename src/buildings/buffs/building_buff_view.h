#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class BuildingEvent;

// Shows the buffs that act on a building.
class BuildingBuffView : public Component {
 public:
  void Initialize(Handle<BuildingEvent> buildingEvent);
  void Dispose();
};

}  // namespace thornvale
