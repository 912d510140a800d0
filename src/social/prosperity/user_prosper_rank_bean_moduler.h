#pragma once

#include <vector>

#include "core/synced_data_module.h"
#include "protos/player_records.h"

namespace thornvale {

// Whether a gift for the prosperity rank is waiting.
class UserProsperRankBeanModuler : public SyncNetSystemDataModule<protos::UserProsperRankBean> {
 public:
  bool IsHaveGift = false;
  int LastGetNum = 0;
  std::vector<int> alreadyGetId;

 private:
  void UpdateData(const Ref<protos::UserProsperRankBean>& bean, bool hasLoginSyncAllData) override;
};

}  // namespace thornvale
