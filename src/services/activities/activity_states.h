#pragma once

#include "services/activities/activity_type.h"

namespace thornvale {

// Whether a time-limited activity runs, and on which island: what the foundation asks of the
// activities, which src/activities answers with the rest of ILimitTimeActivityImp and registers
// under both.
class IActivityStates {
 public:
  virtual ~IActivityStates() = default;

  // Close when there is none; a Duplicate is found by its own instance id.
  virtual ActivityState GetActivityState(ActivityType type, int instanceId = 0) const = 0;
  // The island of the current duplicate activity; 0 for none.
  virtual int GetInstanceId() const = 0;
  // The batch number of the activity that an island belongs to; 0 for any other island.
  virtual int GetServerActivityID(int instanceId) const = 0;

  bool IsActivityTypeStarting(ActivityType type) const {
    return GetActivityState(type, 0) == ActivityState::Starting;
  }
  bool IsActivityTypeClose(ActivityType type) const {
    return GetActivityState(type, 0) == ActivityState::Close;
  }
};

}  // namespace thornvale
