/*
 * Answers whether the player can join an activity. Each query first stores the activity found in
 * the registry in _activityInfo; the level and task checks then read it from there. A missing
 * activity or table row makes the answer false.
 */
#include "activities/limit_time_activity_manager.h"

#include "activities/limit_time_activity.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "tables/LimitTimeActivity.h"
#include "tasks/main_task_module.h"

namespace thornvale {

bool LimitTimeActivityManager::LimitTimeActivityIsOpen(ActivityType type, int instanceid) const {
  // Must run before both checks, which would otherwise judge the activity of an earlier query.
  GetAvtivityData(type, instanceid);
  return IsUnLockLv() && IsUnLockTask(type, instanceid);
}

void LimitTimeActivityManager::GetAvtivityData(ActivityType type, int instanceid) const {
  _activityInfo = Injected<ILimitTimeActivityImp>()->GetActivityInfo(
      type, type == ActivityType::Duplicate ? instanceid : 0);
}

bool LimitTimeActivityManager::IsUnLockLv() const {
  if (!_activityInfo) return false;
  const auto row = _activityInfo->ActivityData().activityData;
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  return row && self && self->Level >= row->UnLockLv;
}

bool LimitTimeActivityManager::IsUnLockTask(ActivityType type, int instanceid) const {
  if (!_activityInfo) return false;
  const auto row = _activityInfo->ActivityData().activityData;
  // The running state is tested here, so a reached level or a finished task does not open an
  // activity that is not Starting.
  if (!row || Injected<ILimitTimeActivityImp>()->GetActivityState(type, instanceid) !=
                  ActivityState::Starting) {
    return false;
  }
  // An UnLockTask of 0 means that no task is needed.
  return row->UnLockTask == 0 ||
         Injected<IMainTaskModule>()->GetTaskStatus(row->UnLockTask) == MainTaskStatus::Completed;
}

void LimitTimeActivityManager::RefreshActivity(const ActivityInfo& activity) {
  protos::RefreshActivity_C refresh;
  const auto param = refresh.param.emplace_back(MakeRef<protos::ActivityParam>());
  param->activityType = activity.activityDataInfo->activityType;
  // The batch picks out one activity among several of the same type.
  param->batch = activity.GetIconId();
  NetManager::Post(refresh);
}

}  // namespace thornvale
