/*
 * Turns the server's random-task records into protos::Task objects and hands them to
 * IMainTaskModule through RandomTaskInterface. UpdateData sorts the records by JudgeActivityTask:
 * those it rejects go on at once, the others enter _activityTaskLst and are judged again by
 * UpdateActivityTask, which sends and drops the ones still open. The same pass runs at a level-up,
 * since a duplicate's activity also depends on the player's level. JudgeActivityTask finds the
 * activity in the task's table row and leaves the verdict to IsActivityOpen. TryRemoveTask,
 * ShutDown and ClearAllData take tasks off the list without sending them.
 */
#include "tasks/random_task_data_model.h"

#include <exception>

#include "activities/limit_time_activity.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/task_records.h"
#include "sdk/sdk_service_impl.h"
#include "services/activities/activity_type.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tables/MainTask.h"
#include "tasks/main_task_module.h"
#include "tasks/task_types.h"

namespace thornvale {
namespace {

constexpr char kModule[] = "RandomTaskDataModel";

Ref<protos::Task> ToTask(const protos::RandomTask& record) {
  const auto task = MakeRef<protos::Task>();
  task->taskId = record.taskId;
  task->replaceTaskId = record.replaceTaskId;
  // From here on the record's state is read as a TaskNotice, so its numbers must match that enum.
  task->noticeClient = record.state;
  task->needItems = record.needItems;
  task->completeItems = record.completeItems;
  task->reward = record.reward;
  return task;
}

int OwnLevel() {
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  return self ? self->Level : 0;
}

}  // namespace

void RandomTaskDataModel::UpdateData(const std::vector<Ref<protos::RandomTask>>& records,
                                     bool hasLoginSyncAllData) {
  try {
    std::vector<Ref<protos::Task>> forward;
    for (const Ref<protos::RandomTask>& record : records) {
      Ref<protos::Task> task = ToTask(*record);
      // A NoAssetsDelete goes straight on, even for an open activity, and its table row is not
      // looked up. Any other notice, Delete included, is held when the activity is open.
      const bool held = task->noticeClient != static_cast<int>(TaskNotice::NoAssetsDelete) &&
                        JudgeActivityTask(task->taskId);
      (held ? _activityTaskLst : forward).push_back(std::move(task));
    }
    if (!forward.empty())
      Injected<IMainTaskModule>()->RandomTaskInterface(forward, hasLoginSyncAllData);
    if (_activityTaskLst.empty()) {
      SDKServiceImpl::TrackInServerActionLog("RandomTaskUpdateData", "_activityTaskLst:活动未生成",
                                             LogType::Error);
    } else {
      UpdateActivityTask();
    }
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
  }
}

bool RandomTaskDataModel::JudgeActivityTask(int taskId) const {
  const Ref<MainTask_Data> row = MainTask_Data::Get(taskId);
  if (!row) {
    Log::Error("{0}.JudgeActivityTask() task is null, taskId:{1}", kModule, taskId);
    return false;
  }
  // Zero or less means that the task belongs to no activity, so it is not held.
  if (row->ActivityID <= 0) return false;
  // A TargetId that is not a number counts as instance 0, which IsActivityOpen uses as it is,
  // without a table lookup.
  return IsActivityOpen(row->ActivityID, TryParseInt(row->TargetId).value_or(0));
}

// A duplicate is judged by the activity of its island's main instance.
bool RandomTaskDataModel::IsActivityOpen(int activityType, int instanceid) const {
  try {
    const Ref<ILimitTimeActivityImp> activities = Injected<ILimitTimeActivityImp>();
    const auto type = static_cast<ActivityType>(activityType);
    if (type != ActivityType::Duplicate) return activities->LimitTimeActivityIsOpen(type, false);
    int instance = instanceid;
    if (instanceid > 0) {
      const Ref<Instance_Data> row = Instance_Data::Get(instanceid);
      // If instance 205 has MainInstance 200, both the state and the table row are asked for 200.
      // With MainInstance 0, or without a row, 205 itself is used.
      if (row && row->MainInstance != 0) instance = row->MainInstance;
    }
    if (activities->GetActivityState(type, instance) != ActivityState::Starting) return false;
    const Ref<LimitTimeActivity_LimitTime> row =
        activities->GetLimitTimeActivityTableData(type, instance);
    // OwnLevel is 0 while there is no self user, so a row with UnLockLv 1 stays shut until the
    // user data is there.
    return row && OwnLevel() >= row->UnLockLv;
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return false;
  }
}

// Those whose activity has opened go on, last held first.
void RandomTaskDataModel::UpdateActivityTask() {
  std::vector<Ref<protos::Task>> opened;
  for (auto held = _activityTaskLst.end(); held != _activityTaskLst.begin();) {
    --held;
    if (!JudgeActivityTask((*held)->taskId)) continue;
    opened.push_back(*held);
    // erase returns the element after the erased one, and the next --held steps to the one before
    // it. With A, B, C held and A and C open, opened becomes C, A and B stays.
    held = _activityTaskLst.erase(held);
  }
  // Sent only after the walk: a call back into TryRemoveTask during it would invalidate the
  // iterator.
  if (!opened.empty()) Injected<IMainTaskModule>()->RandomTaskInterface(opened, false);
}

void RandomTaskDataModel::TryRemoveTask(int taskId) {
  const auto held = std::ranges::find(_activityTaskLst, taskId, &protos::Task::taskId);
  if (held != _activityTaskLst.end()) _activityTaskLst.erase(held);
}

void RandomTaskDataModel::subscribeEvents(EventSystem& events) {
  SyncNetSystemDataModuleListGeneric::subscribeEvents(events);
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, {this, [this] {
                                                         try {
                                                           if (!_activityTaskLst.empty())
                                                             UpdateActivityTask();
                                                         } catch (const std::exception& error) {
                                                           Log::FirebaseException(error);
                                                         }
                                                       }});
}

void RandomTaskDataModel::ShutDown() { _activityTaskLst.clear(); }

void RandomTaskDataModel::ClearAllData(bool isShutDown) {
  SyncNetSystemDataModuleListGeneric::ClearAllData(isShutDown);
  _activityTaskLst.clear();
}

}  // namespace thornvale
