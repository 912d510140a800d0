/*
 * Enters the upgrade data module and the three upgrade views, popup, tip card and top-level panel,
 * into the class registry.
 */
#include "buildings/upgrade/building_updata_data_module.h"
#include "buildings/upgrade/views/build_up.h"
#include "buildings/upgrade/views/build_up_full_level.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterUpgrades(ClassRegistry& registry) {
  registry.Add<BuildingUpdataDataModuleImp>();
  registry.Add<BuildUp>();
  registry.Add<BuildUpTip>();
  registry.Add<BuildUpFullLevel>();
}

}  // namespace thornvale
