#pragma once

#include <cstdint>

#include "core/synced_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// Hands the server's list of completed main tasks to the task module; an empty one changes nothing.
// Replies may come in another order than their requests, so a list is taken only from a reply newer
// than the last that carried one: an older list lacks the tasks completed since.
class MainTaskComplete : public SyncNetSystemDataModule<protos::CompletedTask> {
 public:
  void ClearAllData(bool isShutDown) override;

 private:
  void UpdateData(const Ref<protos::CompletedTask>&, bool) override {}
  void UpdateData(const Ref<protos::CompletedTask>& record, bool hasLoginSyncAllData,
                  const Ref<protos::Common_response_S>& response) override;

  int64_t _listTime = 0;  // The server's time of the reply whose list was taken last.
};

}  // namespace thornvale
