#pragma once

#include "core/synced_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// Turns the event tokens that the server pushes (purchase totals, tutorial, level, achievement)
// into attribution events and, while the server wants them, into named analytics and social
// events.
class EventModule : public SyncNetSystemDataModule<protos::EventTokenBean> {
 private:
  void UpdateData(const Ref<protos::EventTokenBean>& tokenBean, bool hasLoginSyncAllData) override;
};

}  // namespace thornvale
