#pragma once

#include "core/abstract_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// The island's prosperity and its milestones.
class ProsperityData : public AbstractDataModule {
 public:
  // How many of that building the prosperity reached allows.
  int GetProsperityBuildMaxCount(int cid) const;
  int GetProsperityNum() const;
  void SyncMsgRankReward(const Ref<protos::UserProsperRankBean>& bean, bool force);
};

}  // namespace thornvale
