#include "tasks/main_task_complete.h"

#include <algorithm>

#include "core/game_app.h"
#include "protos/envelope.h"
#include "protos/task_records.h"
#include "tasks/main_task_module.h"

namespace thornvale {

void MainTaskComplete::ClearAllData(bool) { _listTime = 0; }

// A reply without a time says nothing of its age and is taken.
void MainTaskComplete::UpdateData(const Ref<protos::CompletedTask>& record, bool,
                                  const Ref<protos::Common_response_S>& response) {
  if (!record || record->taskIdList.empty()) return;
  const int64_t time = response ? response->unixTime : 0;
  if (time > 0 && time <= _listTime) return;
  _listTime = std::max(_listTime, time);
  GameApp::Resolve<IMainTaskModule>()->SetCompleteTaskList(record->taskIdList);
}

}  // namespace thornvale
