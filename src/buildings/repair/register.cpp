/*
 * Registers the repair data module under the interface that injection asks for, and the repair
 * view by itself.
 */
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/repair/views/repair_building_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterRepairs(ClassRegistry& registry) {
  registry.Add<RepairBuildingDataModuleImpl, IRepairBuildingDataModule>();
  registry.Add<RepairBuildingView>();
}

}  // namespace thornvale
