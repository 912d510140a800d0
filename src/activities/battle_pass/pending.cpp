#include "activities/battle_pass/battle_pass_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

bool BattlePassDataModule::IsOpen(int) const { return false; }

void RegisterPendingBattlePass(ClassRegistry& registry) {
  registry.AddNeutral<BattlePassDataModule>();
}

}  // namespace thornvale
