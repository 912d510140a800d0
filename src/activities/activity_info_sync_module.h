#pragma once

#include "core/synced_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// Hands the activities that a reply's updates carry to the registry, as a reply to
// GetAllActivity_C, so that the registry takes them in one way only.
class ActivityInfoSyncModule : public SyncNetSystemDataModuleListGeneric<protos::ActivityInfo> {
 protected:
  std::string_view UpdatePropertyName() const override { return "ActivityData"; }
  void UpdateData(const std::vector<Ref<protos::ActivityInfo>>& records, bool atLogin) override;
};

}  // namespace thornvale
