/*
 * Registers the crop store under its interface, by which callers resolve it, together with the
 * guide arrow and the three dialogs of a plot.
 */
#include "core/class_registry.h"
#include "farm/crops/farm_guide_arrow.h"
#include "farm/crops/plant_data_module_impl.h"
#include "farm/crops/views/dialog_farm_crops_plant.h"
#include "farm/crops/views/dialog_farm_grow.h"
#include "farm/crops/views/dialog_farm_reap.h"

namespace thornvale {

void RegisterCrops(ClassRegistry& registry) {
  registry.Add<PlantDataModuleImpl, IPlantDataModule>();
  registry.Add<FarmGuideArrow>();
  registry.Add<DialogFarmCropsPlant>();
  registry.Add<dialog_farm_grow>();
  registry.Add<dialog_farm_reap>();
}

}  // namespace thornvale
