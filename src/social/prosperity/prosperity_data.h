#pragma once

#include "core/abstract_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

class ProsperityInfo;

// The island's prosperity and its milestones.
class ProsperityData : public AbstractDataModule {
 public:
  // How many of that building the prosperity reached allows.
  int GetProsperityBuildMaxCount(int cid) const;
  // Whether the building is one of those that prosperity unlocks.
  bool IsProsperityBuild(int cid) const;
  int GetProsperityNum() const;
  void SyncMsgRankReward(const Ref<protos::UserProsperRankBean>& bean, bool force);
  // Null when no step concerns that building.
  Ref<ProsperityInfo> GetByRepairBuildId(int cid) const;
  // Asks the server for the score, the milestones and the ranking.
  void ReqAll();
  bool HasRedNotice() const;
  bool IsUnlocked() const;
};

// What one step of prosperity adds to a building.
class ProsperityInfo : public RefCounted {
 public:
  int GetEffectVal(int gainType) const;
};

}  // namespace thornvale
