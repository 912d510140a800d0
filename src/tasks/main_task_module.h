#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "tasks/main_task.h"

namespace thornvale {

enum class MainTaskGuideParam { BuildingStore = 1, Farm = 2, Plant = 3, BuildingUpgrade = 4 };
// The kinds of game event that move main tasks on.
enum class MainTaskTriggerType { BuildRoad = 14, ClickBuilding = 49 };

// The chain of main tasks. Lists of tasks are ids joined by "|".
class IMainTaskModule {
 public:
  using Tasks = std::vector<Ref<IMainTask>>;

  virtual ~IMainTaskModule() = default;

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
  Tasks GetMainTaskByType(int taskType) const;
  // Those that run on the island on show, or on any.
  Tasks GetWipMainTaskGroup() const;
  std::vector<int> GetWipMainTaskIds() const;
  int GetTaskCount() const;
  // Throws for an unknown task.
  int GetTaskBelongInstance(int taskId) const;
  bool IsBelongToInstance(int taskId) const;
  // How far an island's tasks have come, in percent; 0 and 100 only for none and all.
  int GetInstanceTask(int instanceId) const;
  int GetInstanceTask(int instanceId, int& completeNum, int& allNum) const;

  // Takes the id that a task has left for the view that it leads to.
  virtual std::optional<int> GetGuideParam(MainTaskGuideParam key) = 0;
  // Leaves an id for the view that opens next; it lasts ten seconds.
  virtual void SetGuideParam(MainTaskGuideParam key, int value) = 0;
  virtual int GetLastGuideTime() const = 0;
  // Applies the updates that were held back while the loading bar was up.
  virtual void UpdateData() = 0;
  // Feeds an event to the running tasks of its kind.
  virtual void Trigger(MainTaskTriggerType type, const std::vector<int>& params) = 0;

  int endAddTaskId = 0;  // The last task that the server added.
  // A task's go-to asks the building of that kind to point at its upgrade.
  bool iSupgrade = false;
  int architectureId = -1;
  virtual void PlayDialog(int dialogId) = 0;

 protected:
  std::vector<int> _allCompletedTask;
  Tasks _wipAllInstanceMainTasks;
};

}  // namespace thornvale
