#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/payload.h"
#include "core/prelude.h"
#include "engine/base/observable.h"
#include "protos/fwd.h"
#include "services/tasks/running_main_tasks.h"
#include "tasks/main_task.h"

namespace thornvale {

// The chain of main tasks, which the server keeps. Lists of tasks are ids joined by "|".
class IMainTaskModule : public IRunningMainTasks {
 public:
  using Tasks = std::vector<Ref<IMainTask>>;
  using RunningTasks = engine::ObservableList<Ref<IMainTask>>;

  // The random tasks and the guide's local mode hand their records to the same path as the
  // server's.
  virtual void RandomTaskInterface(const std::vector<Ref<protos::Task>>& records,
                                   bool hasLoginSyncAllData) = 0;
  virtual void LocalHandleTaskInfo(const std::vector<Ref<protos::Task>>& records,
                                   bool hasLoginSyncAllData) = 0;

  // Whether the task, or each of them, is in the list of completed ones.
  bool IsCompleteTask(int taskId) const;
  bool IsCompleteTask(const std::string& taskIds) const;
  // Completed also while the task still runs but has reached its targets.
  MainTaskStatus GetTaskStatus(int id) const;
  // The first that is not completed or, with `needRecursive`, the first that it waits for.
  std::string FirstUnfinished(const std::string& tasks, bool needRecursive) const;
  // Whether all of `tasks` are done. If not, `needTips` shows what is missing.
  bool IsFinished(const std::string& tasks, bool needTips, int needLevel = 0,
                  const std::string& sid = {}) const;
  // False if it was there already.
  bool AddCompleteTask(int taskId);
  // An empty list is refused.
  void SetCompleteTaskList(const std::vector<int>& completeList);

  Ref<IMainTask> GetMainTaskById(int taskId) const;
  Ref<IMainTask> GetWipMainTask(int id) const { return GetMainTaskById(id); }
  Tasks GetMainTaskByType(TaskType taskType) const;
  // Those that run on the island on show, or on any.
  Tasks GetWipMainTaskGroup() const;
  std::vector<int> GetWipMainTaskIds() const override;
  int GetTaskCount() const;
  // Throws for an unknown task.
  int GetTaskBelongInstance(int taskId) const;
  bool IsBelongToInstance(int taskId) const;
  // How far an island's tasks have come, in percent; 0 and 100 only for none and all.
  int GetInstanceTask(int instanceId) const;
  int GetInstanceTask(int instanceId, int& completeNum, int& allNum) const;
  // The running tasks of every island, in arrival order; the task strip follows its changes.
  const RunningTasks& AllInstanceMainTasks() const { return _wipAllInstanceMainTasks; }
  RunningTasks& AllInstanceMainTasks() { return _wipAllInstanceMainTasks; }

  // Asks the server to finish a running task whatever its counts. Throws for an id below 1.
  virtual void ForceCompletedRunningTask(int taskId) = 0;
  // Asks the server for the task. Throws for an id below 1.
  virtual void ForceTakeMainTask(int taskId) = 0;
  virtual void TriggerTakeTaskWithGuide(const std::vector<int>& taskIds) = 0;

  // Takes the id that a task has left for the view that it leads to; none while a guide runs.
  virtual std::optional<int> GetGuideParam(MainTaskGuideParam key) = 0;
  // Leaves an id for the view that opens next; it lasts ten seconds.
  virtual void SetGuideParam(MainTaskGuideParam key, int value) = 0;
  // Seconds that a new player has spent before the guide ended.
  virtual int GetLastGuideTime() const = 0;
  // Applies the updates that were held back while the loading bar or the popups were up.
  virtual void UpdateData() = 0;
  // Feeds an event to the running tasks of its kind.
  virtual void Trigger(TaskType type, const std::vector<Payload>& params) = 0;

  // Plays a task's front dialog on the strip's line, and then lets the task count.
  virtual void PlayDialog(Ref<IMainTask> task, int dialogId) = 0;
  // The same at once, for a tap on the task's cell.
  virtual void PlayDialogSync(Ref<IMainTask> task, int dialogId) = 0;
  // Front dialogs wait there while a gift view is open.
  virtual void SetMFrontDialogQueue(Ref<IMainTask> task) = 0;
  virtual void SetAfterDialogQueue(Ref<IMainTask> task) = 0;
  virtual void PlayMFrontDialogQueue() = 0;
  virtual void PlayAfterDialogQueue() = 0;
  // A story dialog has ended.
  virtual void PassInstanceDialogPatFace(int dialogId) = 0;
  virtual bool HasAfterGuide(const Ref<IMainTask>& task) const = 0;

  int endAddTaskId = 0;  // The last task that the server added.
  // A go-to has left a hint; the view that opens next points at `architectureId` and resets both.
  bool iSupgrade = false;
  int architectureId = -1;
  // The task window follows the strip while the strip slides.
  bool isMaintaskWindowFollow = false;
  // How many tasks the last local-mode pass added.
  int OnceAppendTaskCount = 0;
  // A task whose front dialog the level gift view plays.
  Ref<IMainTask> _Level2Guide;

 protected:
  std::vector<int> _allCompletedTask;
  RunningTasks _wipAllInstanceMainTasks;
};

}  // namespace thornvale
