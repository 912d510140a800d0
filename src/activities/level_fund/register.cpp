/*
 * Registers the level fund's data module under its `ILevelFundDataModule` interface, and the
 * fund's dialog with the three components its list cells use.
 */
#include "activities/level_fund/level_fund_data_module.h"
#include "activities/level_fund/views/level_fund_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterLevelFund(ClassRegistry& registry) {
  registry.Add<LevelFundDataModuleImpl, ILevelFundDataModule>();
  registry.Add<LevelFundViewModule>();
  registry.Add<FirstItem>();
  registry.Add<level_fund::RewardItem>();
  registry.Add<PartitionWallItem>();
}

}  // namespace thornvale
