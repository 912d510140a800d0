#pragma once

#include <vector>

#include "core/prelude.h"
#include "tasks/task_types.h"

namespace thornvale {

// A side effect in the world of the server's changes to one main task.
class TaskExtras : public RefCounted {
 public:
  // Runs the effect when the record is about its task and of a notice it reacts to.
  bool Trigger(int taskId, TaskNotice notice);

 protected:
  TaskExtras(int instanceId, int taskId, std::vector<TaskNotice> taskStates)
      : instanceId(instanceId), taskId(taskId), taskStates(std::move(taskStates)) {}
  virtual void Execute(TaskNotice notice) = 0;

  const int instanceId;
  const int taskId;
  const std::vector<TaskNotice> taskStates;
};

// Two characters of one island step aside while its task runs.
class TaskExtra10011049 final : public TaskExtras {
 public:
  TaskExtra10011049();

 private:
  void Execute(TaskNotice notice) override;

  static constexpr int _roleIds[] = {18020, 18021};
};

}  // namespace thornvale
