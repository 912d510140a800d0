/*
 * Runs world effects for changes to one main task: Trigger filters by task id and notice, then
 * leaves the effect to the subclass's Execute.
 */
#include "tasks/task_extras.h"

#include <algorithm>

#include "characters/farm_elf_ai_controller.h"

namespace thornvale {

bool TaskExtras::Trigger(int changedTaskId, TaskNotice notice) {
  if (changedTaskId != taskId || std::ranges::find(taskStates, notice) == taskStates.end()) {
    return false;
  }
  Execute(notice);
  return true;
}

TaskExtra10011049::TaskExtra10011049()
    : TaskExtras(
          213002, 10011049,
          {TaskNotice::Add, TaskNotice::Update, TaskNotice::Delete, TaskNotice::NoAssetsDelete}) {}

void TaskExtra10011049::Execute(TaskNotice notice) {
  const bool running = notice == TaskNotice::Add || notice == TaskNotice::Update;
  const bool gone = notice == TaskNotice::Delete || notice == TaskNotice::NoAssetsDelete;
  if (!running && !gone) return;
  // Add and Update pass false for both roles, Delete and NoAssetsDelete pass true, so the task's
  // end reverses its start.
  for (const int roleId : _roleIds)
    FarmElfAIController::Instance().SetRoleDisplay({instanceId, roleId}, gone);
}

}  // namespace thornvale
