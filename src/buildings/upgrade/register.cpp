#include "buildings/upgrade/building_updata_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterUpgrades(ClassRegistry& registry) { registry.Add<BuildingUpdataDataModuleImp>(); }

}  // namespace thornvale
