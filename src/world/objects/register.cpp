/*
 * Adds the map objects' classes to the registry it is given; the daily box module is added
 * together with an interface type, the others by class alone.
 */
#include "core/class_registry.h"
#include "world/objects/building_eff.h"
#include "world/objects/free_res_data_module.h"
#include "world/objects/random_drops.h"

namespace thornvale {

void RegisterMapObjects(ClassRegistry& registry) {
  registry.Add<FreeResDataModule>();
  registry.Add<DailyBuildingBuildingBoxDataModuleImpl, IDailyBuildingBoxDataModule>();
  registry.Add<CollectGrowthDataModule>();
  registry.Add<RandomCollectionDataModule>();
  registry.Add<RandomDropDataModel>();
  registry.Add<BuildingEff>();
}

}  // namespace thornvale
