#pragma once

#include <vector>
#include "activities/activity_info.h"
#include "activities/activity_type.h"

namespace thornvale {

// The registry of time-limited activities.
class ILimitTimeActivityImp {
 public:
  virtual ~ILimitTimeActivityImp() = default;

  virtual ActivityState GetActivityState(ActivityType type, int instanceId = 0) const = 0;
  // The batch number of the activity that an island belongs to; 0 for any other island.
  virtual int GetServerActivityID(int instanceId) const = 0;
  virtual std::vector<Ref<ActivityInfo>> GetActivityInfoList() const = 0;
  virtual Ref<ActivityInfo> GetActivityInfo(ActivityType type, int instanceId) const = 0;
  // The island of the running duplicate activity; 0 for none.
  virtual int GetInstanceId() const = 0;
  virtual Ref<ActivityInfo> GetActivityInfoForThemeByGroundId(int groupId) const = 0;
  virtual bool LimitTimeActivityIsOpen(ActivityType type, bool orShowing) const = 0;
  // Restarts the countdown of the score that an activity counts.
  virtual void RefreshScoreCdTime(ActivityType type, int instanceId) = 0;
  // Gives every registered button the state of its activity again.
  virtual void RefreshAll() = 0;
  // The island that the instance entry should open on; 0 for none.
  virtual int& CurrentSelectInstanceId() = 0;
};

}  // namespace thornvale
