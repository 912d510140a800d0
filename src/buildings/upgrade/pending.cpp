#include "buildings/upgrade/building_updata_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void BuildingUpdataDataModuleImp::SetBuildUpdatesInit() {}

void RegisterPendingUpgrades(ClassRegistry& registry) {
  registry.AddNeutral<BuildingUpdataDataModuleImp>();
}

}  // namespace thornvale
