#pragma once

#include "core/synced_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// Takes the server's share triggers so that their section is known, and does nothing with them:
// sharing is offered elsewhere.
class ShareFeedModule : public SyncNetSystemDataModule<protos::TriggerShareBean> {
 private:
  void UpdateData(const Ref<protos::TriggerShareBean>&, bool) override {}
};

}  // namespace thornvale
