#pragma once

#include "services/activities/activity_type.h"

namespace thornvale {

// Whether a player may take part in an activity.
class ILimitTimeActivityMag {
 public:
  virtual ~ILimitTimeActivityMag() = default;

  // It runs, and the player has the level and the task that it needs. Unlike the registry's unlock
  // state it reads neither the experience nor the level from which a locked activity shows.
  virtual bool LimitTimeActivityIsOpen(ActivityType type, int instanceId) const = 0;
};

}  // namespace thornvale
