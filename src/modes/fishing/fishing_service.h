#pragma once

#include "core/synced_data_module.h"
#include "protos/offer_records.h"

namespace thornvale {

// Passes on the server's record of the energy spent towards the next net.
class FishingService : public SyncNetSystemDataModule<protos::FishingGiftBean> {
 protected:
  void UpdateData(const Ref<protos::FishingGiftBean>& bean, bool hasLoginSyncAllData) override;
};

}  // namespace thornvale
