#pragma once

#include "activities/activity_data_module.h"
#include "activities/activity_info.h"
#include "activities/limit_time_activity_mag.h"

namespace thornvale {

// Whether the player may take part in an activity: it runs, and the player has its level and task.
class LimitTimeActivityManager : public ActivityDataModule, public ILimitTimeActivityMag {
 public:
  bool LimitTimeActivityIsOpen(ActivityType type, int instanceid) const override;
  void GetAvtivityData(ActivityType type, int instanceid) const;
  bool IsUnLockLv() const;
  bool IsUnLockTask(ActivityType type, int instanceid) const;
  // Asks the server to refresh the activity, at once.
  static void RefreshActivity(const ActivityInfo& activity);

 protected:
  void Dispose(bool) override {}

 private:
  // The activity of the last lookup.
  mutable Ref<ActivityInfo> _activityInfo;
};

}  // namespace thornvale
