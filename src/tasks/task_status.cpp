/*
 * Answers questions about task progress from two stores: _allCompletedTask with the ids of
 * finished tasks, and _wipAllInstanceMainTasks with the running tasks of all islands. Most queries
 * rest on IsCompleteTask and GetMainTaskById; the per-island ones also read InstanceID from the
 * MainTask_Data row. FirstUnfinished and IsFinished work on lists of ids joined by '|', as in the
 * TaskLimt column, and IsFinished can show the player what is still to be done. AddCompleteTask
 * and SetCompleteTaskList are the writers of the finished list here.
 */
#include <algorithm>

#include "core/container.h"
#include "core/log.h"
#include "instances/instance_data_module.h"
#include "tables/MainTask.h"
#include "tasks/main_task_module.h"
#include "world/regions/gift_receipts.h"
#include "world/regions/views/unlocking_conditions_view.h"

namespace thornvale {
namespace {

constexpr char kModule[] = "MainTaskModule";

// InstanceID 0 belongs to no single island and so matches wherever the player is.
bool IsOnThisIsland(int instanceId) {
  return instanceId == 0 || instanceId == Injected<IInstanceDataModule>()->InstanceId();
}

}  // namespace

bool IMainTaskModule::IsCompleteTask(int taskId) const {
  return std::ranges::count(_allCompletedTask, taskId) > 0;
}

// True when all listed tasks are finished: "101|102" needs both. An empty text is false, an empty
// item is logged and skipped, and an item that is not a number makes the whole answer false.
bool IMainTaskModule::IsCompleteTask(const std::string& taskIds) const {
  if (taskIds.empty()) return false;
  for (const std::string& item : Split(taskIds, '|')) {
    if (item.empty()) {
      Log::Error("{0}.IsCompleteTask() taskIds={1}, item is null or empty.", kModule, taskIds);
      continue;
    }
    const std::optional<int> id = TryParseInt(item);
    if (!id) {
      Log::Error("{0}.IsCompleteTask() taskIds={1}, parse taskId={2} error.", kModule, taskIds,
                 item);
    }
    if (!id || !IsCompleteTask(*id)) return false;
  }
  return true;
}

// The finished list is asked first, so a task that is in both stores counts as Completed. One in
// neither is UnWip.
MainTaskStatus IMainTaskModule::GetTaskStatus(int id) const {
  if (IsCompleteTask(id)) return MainTaskStatus::Completed;
  const Ref<IMainTask> task = GetMainTaskById(id);
  return task ? task->Status() : MainTaskStatus::UnWip;
}

std::string IMainTaskModule::FirstUnfinished(const std::string& tasks, bool needRecursive) const {
  if (tasks.empty()) return {};
  const std::vector<std::string> items = Split(tasks, '|');
  if (items.size() > 1) {
    Log::Warning("{0}.FirstUnfinished() tasks:{1}, the length more than 1", kModule, tasks);
  }
  // 0 stands for "nothing open", so an id of 0 in the list could not be reported. Items that do
  // not parse are logged and passed over.
  int open = 0;
  for (const std::string& item : items) {
    const std::optional<int> id = TryParseInt(item);
    if (!id) {
      Log::Error("{0}.FirstUnfinished() tasks:{1}, the taskId parse failed", kModule, tasks);
    } else if (GetTaskStatus(*id) != MainTaskStatus::Completed) {
      open = *id;
      break;
    }
  }
  if (open == 0) return {};
  const Ref<MainTask_Data> row = MainTask_Data::Get(open);
  if (!row) {
    Log::Error("{0}.FirstUnfinished() tasks:{1}, {2}, the taskData is null", kModule, tasks, open);
    return {};
  }
  if (row->TaskLimt.empty()) return std::to_string(open);
  if (!needRecursive) return {};
  // Walks back to the earliest open task. If 30 needs 20, 20 needs 10 and none is finished, "30"
  // gives "10"; once 20 is finished it gives "30". TaskLimt must not loop through unfinished
  // tasks, or this recursion would not end.
  const std::string earlier = FirstUnfinished(row->TaskLimt, true);
  return earlier.empty() ? std::to_string(open) : earlier;
}

bool IMainTaskModule::IsFinished(const std::string& tasks, bool needTips, int needLevel,
                                 const std::string& sid) const {
  const std::string unfinished = FirstUnfinished(tasks, needTips);
  if (unfinished.empty() || !needTips) return unfinished.empty();
  // With gifts left for this sid the window stays away, but the answer is still false.
  if (!HasGiftsLeft(sid)) UnlockingConditionsView::Show({unfinished, needLevel});
  return false;
}

bool IMainTaskModule::AddCompleteTask(int taskId) {
  // Keeps an id from being added twice; the result tells the caller whether the task is newly
  // finished.
  if (IsCompleteTask(taskId)) return false;
  _allCompletedTask.push_back(taskId);
  return true;
}

void IMainTaskModule::SetCompleteTaskList(const std::vector<int>& completeList) {
  // An empty list does not wipe the known tasks. A shorter one is only logged and still replaces
  // them, so 8 ids take the place of 10.
  if (completeList.empty()) {
    Log::Warning("{0}.SetCompleteTaskList() completeList.Count == null ", kModule);
    return;
  }
  if (completeList.size() < _allCompletedTask.size()) {
    Log::Error("{0}.SetCompleteTaskList() completeList={1} _allCompletedTask={2}", kModule,
               completeList.size(), _allCompletedTask.size());
  }
  _allCompletedTask = completeList;
}

Ref<IMainTask> IMainTaskModule::GetMainTaskById(int taskId) const {
  for (const Ref<IMainTask>& task : _wipAllInstanceMainTasks) {
    if (task->Id() == taskId) return task;
  }
  return nullptr;
}

IMainTaskModule::Tasks IMainTaskModule::GetMainTaskByType(TaskType taskType) const {
  Tasks tasks = _wipAllInstanceMainTasks.items();
  std::erase_if(tasks, [&](const auto& task) { return task->TaskType() != taskType; });
  return tasks;
}

IMainTaskModule::Tasks IMainTaskModule::GetWipMainTaskGroup() const {
  Tasks tasks = _wipAllInstanceMainTasks.items();
  // Filters the local copy, not the module's own collection. GetTaskBelongInstance throws for a
  // task without a table row, so this and GetWipMainTaskIds can throw, whereas GetTaskCount leaves
  // such a task out.
  std::erase_if(
      tasks, [&](const auto& task) { return !IsOnThisIsland(GetTaskBelongInstance(task->Id())); });
  return tasks;
}

std::vector<int> IMainTaskModule::GetWipMainTaskIds() const {
  std::vector<int> ids;
  for (const Ref<IMainTask>& task : GetWipMainTaskGroup()) ids.push_back(task->Id());
  return ids;
}

int IMainTaskModule::GetTaskCount() const {
  return static_cast<int>(std::ranges::count_if(
      _wipAllInstanceMainTasks, [&](const auto& task) { return IsBelongToInstance(task->Id()); }));
}

int IMainTaskModule::GetTaskBelongInstance(int taskId) const {
  const Ref<MainTask_Data> row = MainTask_Data::Get(taskId);
  if (!row) throw std::out_of_range(Format("Task data '{0}' is null.", taskId));
  return row->InstanceID;
}

bool IMainTaskModule::IsBelongToInstance(int taskId) const {
  const Ref<MainTask_Data> row = MainTask_Data::Get(taskId);
  return row && IsOnThisIsland(row->InstanceID);
}

int IMainTaskModule::GetInstanceTask(int instanceId) const {
  int completeNum = 0;
  int allNum = 0;
  return GetInstanceTask(instanceId, completeNum, allNum);
}

int IMainTaskModule::GetInstanceTask(int instanceId, int& completeNum, int& allNum) const {
  completeNum = allNum = 0;
  for (const Ref<MainTask_Data>& row : MainTask_Data::All()) {
    if (row->InstanceID != instanceId) continue;
    ++allNum;
    if (IsCompleteTask(row->id)) ++completeNum;
  }
  // Whole percent, rounded down but at least 1 once a task is finished: 2 of 3 gives 66, 1 of 300
  // gives 1, 299 of 300 gives 99. An island without rows returns at the 0 case, so allNum is not 0
  // in the division.
  return completeNum == 0 ? 0 : std::max(1, completeNum * 100 / allNum);
}

}  // namespace thornvale
