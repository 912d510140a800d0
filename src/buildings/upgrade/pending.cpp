/*
 * Gives the upgrade data module inert answers: lookups come back null, queries say false or Max,
 * and setup and release do nothing.
 */
#include "buildings/building_update_utils.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void BuildingUpdataDataModuleImp::SetBuildUpdatesInit() {}

bool BuildingUpdata::ContainAssets(int) const { return false; }

// BuildUp tests this result for null before it reads BuildState or calls ContainAssets.
Ref<BuildingUpdata> BuildingUpdataDataModuleImp::Get(const std::string&) const { return nullptr; }

BuildingUpdateUtils::Verdict BuildingUpdateUtils::GetBuildingUpdateState(
    const Ref<BuildUpdate_data>&) {
  return {BuildingUpdateState::Max};
}

bool BuildingUpdataDataModuleImp::IsInUpgrade(const std::string&) const { return false; }

void BuildingUpdataDataModuleImp::ReleaseAllTag() {}

void RegisterPendingUpgrades(ClassRegistry& registry) {
  registry.AddNeutral<BuildingUpdataDataModuleImp>();
}

}  // namespace thornvale
