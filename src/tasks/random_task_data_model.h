#pragma once

#include <vector>

#include "core/synced_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// The tasks that the server picks for the player. They join the main tasks; those of an open
// activity follow in a second batch, and one whose activity has closed by then waits here until a
// later update or a level-up finds it open.
class RandomTaskDataModel : public SyncNetSystemDataModuleListGeneric<protos::RandomTask> {
 public:
  bool JudgeActivityTask(int taskId) const;
  void UpdateActivityTask();
  bool IsActivityOpen(int activityType, int instanceid) const;
  // A task that the server has taken away without reward.
  void TryRemoveTask(int taskId);

  void subscribeEvents(EventSystem& events) override;
  void ShutDown() override;
  void ClearAllData(bool isShutDown) override;

 protected:
  void UpdateData(const std::vector<Ref<protos::RandomTask>>& records,
                  bool hasLoginSyncAllData) override;

 private:
  std::vector<Ref<protos::Task>> _activityTaskLst;
};

}  // namespace thornvale
