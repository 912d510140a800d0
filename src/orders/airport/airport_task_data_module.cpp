/*
 * Keeps the task records in a map by task id, created on first request, replaced by
 * `UpdateTaskData` and dropped together on the clear event.
 */
#include "orders/airport/airport_task_data_module.h"

#include "core/local_message_type.h"

namespace thornvale {

void AirportTaskDataModule::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::CC_ARIPORT_TASK_CLEARDATA,
            {this, [this] { airlandTaskDic.clear(); }});
}

Ref<AirportTaskData> AirportTaskDataModule::GetTaskData(int taskid) {
  // A reference to the map's slot, so the new record is stored too.
  Ref<AirportTaskData>& record = airlandTaskDic[taskid];
  if (!record) record = MakeRef<AirportTaskData>(taskid, 0, 0);
  return record;
}

void AirportTaskDataModule::UpdateTaskData(int taskid, Ref<AirportTaskData> data) {
  airlandTaskDic[taskid] = std::move(data);
}

}  // namespace thornvale
