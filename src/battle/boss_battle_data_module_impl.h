#pragma once

#include <map>
#include <string>

#include "battle/boss_battle_data_module.h"
#include "core/synced_data_module.h"

namespace thornvale {

// The server's boss progress of each building, from the battle section of its updates.
class BossBattleDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::BuildingBattle>,
                                 public IBossBattleDataModule {
 public:
  Ref<BossBattleData> Get(const std::string& sid) const override;
  void ClearTempData() override;
  void ClearAllData(bool) override { dic.clear(); }

 protected:
  void UpdateData(const std::vector<Ref<protos::BuildingBattle>>& list, bool) override;

 private:
  std::map<std::string, Ref<BossBattleData>> dic;
};

}  // namespace thornvale
