/*
 * Answers the pass's questions as though none were running, with false, zero or an empty icon, and
 * registers the module through AddNeutral.
 */
#include "activities/battle_pass/battle_pass_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

bool BattlePassDataModule::IsOpen(int) const { return false; }
int BattlePassDataModule::GetRed() const { return 0; }
std::string BattlePassDataModule::CurrentIcon() const { return {}; }
bool BattlePassDataModule::IsHaveDiamondReward() const { return false; }

void RegisterPendingBattlePass(ClassRegistry& registry) {
  registry.AddNeutral<BattlePassDataModule>();
}

}  // namespace thornvale
