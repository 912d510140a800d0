#pragma once

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "engine/scene/node.h"

namespace thornvale {

// The airport, from which other islands are visited.
class AirportEvent : public Component {
 public:
  // Whether the player is flying back to the home island.
  static bool& s_isFlyToIsland();
  void Init();
  void Dispose();
};

}  // namespace thornvale

namespace thornvale {

ENGINE_ENUM(AirportTaskTriggerType, None = 0, GetType = 1, UseType = 2);
ENGINE_ENUM(AirportTaskTargetType, None = 0, CurrencyType = 1, ItemType = 2);

// The data of CC_AIRPORTTASK_MAKE: progress that a feature reports to the airport's tasks.
struct AirportTaskMakeData {
  AirportTaskTriggerType triggertype = AirportTaskTriggerType::None;
  AirportTaskTargetType targettype = AirportTaskTargetType::None;
  int targetid = 0;
  int targetnum = 0;
};

}  // namespace thornvale
