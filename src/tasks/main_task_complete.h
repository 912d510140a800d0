#pragma once

#include "core/synced_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// Hands the server's list of completed main tasks to the task module; an empty one changes nothing.
class MainTaskComplete : public SyncNetSystemDataModule<protos::CompletedTask> {
 private:
  void UpdateData(const Ref<protos::CompletedTask>& record, bool) override;
};

}  // namespace thornvale
