/*
 * Passes the server's completed task ids to IMainTaskModule, returning before the module is
 * resolved when the record is null or empty.
 */
#include "tasks/main_task_complete.h"

#include "core/game_app.h"
#include "protos/task_records.h"
#include "tasks/main_task_module.h"

namespace thornvale {

void MainTaskComplete::UpdateData(const Ref<protos::CompletedTask>& record, bool) {
  if (!record || record->taskIdList.empty()) return;
  GameApp::Resolve<IMainTaskModule>()->SetCompleteTaskList(record->taskIdList);
}

}  // namespace thornvale
