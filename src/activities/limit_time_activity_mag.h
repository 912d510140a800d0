#pragma once

#include "activities/activity_type.h"

namespace thornvale {

class ILimitTimeActivityMag {
 public:
  virtual ~ILimitTimeActivityMag() = default;

  // It runs, and the player has the level and the task that it needs.
  virtual bool LimitTimeActivityIsOpen(ActivityType type, int instanceId) const = 0;
};

}  // namespace thornvale
