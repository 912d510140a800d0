#include "core/class_registry.h"
#include "world/objects/free_res_data_module.h"

namespace thornvale {

void RegisterMapObjects(ClassRegistry& registry) {
  registry.Add<FreeResDataModule>();
  registry.Add<DailyBuildingBuildingBoxDataModuleImpl, IDailyBuildingBoxDataModule>();
  registry.Add<CollectGrowthDataModule>();
}

}  // namespace thornvale
