#pragma once

#include <map>

#include "core/constants/const_string.h"
#include "core/data_module_manager.h"

namespace thornvale {

struct Island_TaskData;

// One task of a task island: how far a child task has come, and whether the main task is done.
struct AirportTaskData : RefCounted {
  AirportTaskData(int taskid, int completeNum, int taskState)
      : taskid(taskid), completeNum(completeNum), taskState(taskState) {}

  int taskid = 0;
  int completeNum = 0;
  // 1 once the main task is finished.
  int taskState = 0;
};

// What a tap on a task's icon shows in the task panel.
struct AirportRootData {
  Vec3 taskPos;
  Ref<Island_TaskData> taskdata;
  int completenum = 0;
};

// The tasks of the island the player stands on, kept only on the device and forgotten when the
// player goes home.
class AirportTaskDataModule : public DataModule {
 public:
  static Ref<AirportTaskDataModule> Get() {
    return DataModuleManager::Instance().getDataModule<AirportTaskDataModule>(
        DatasName::AIRPORTTASK_DATAMODULE);
  }
  std::string getName() const override { return DatasName::AIRPORTTASK_DATAMODULE; }
  void subscribeEvents(EventSystem& events) override;

  // The task's record, made at 0 when there is none.
  Ref<AirportTaskData> GetTaskData(int taskid);
  void UpdateTaskData(int taskid, Ref<AirportTaskData> data);

 private:
  std::map<int, Ref<AirportTaskData>> airlandTaskDic;
};

}  // namespace thornvale
