/*
 * Enters the factory feature's data modules, its production view and that view's cells and panels
 * in the class registry, all in one call.
 */
#include "core/class_registry.h"
#include "farm/factory/factory_data_module_impl.h"
#include "farm/factory/goods_catalogue.h"
#include "farm/factory/plant_view2_data_module.h"
#include "farm/factory/views/food_plant_view_bottom.h"
#include "farm/factory/views/plant_view2.h"
#include "farm/factory/views/plant_view2_bottom.h"
#include "farm/factory/views/plant_view2_left_item.h"
#include "farm/factory/views/plant_view2_right_item.h"

namespace thornvale {

void RegisterFactories(ClassRegistry& registry) {
  // Added together with its interface, because the view and its panels ask for IFactoryDataModule
  // through Injected and do not name the implementation.
  registry.Add<FactoryDataModuleImpl, IFactoryDataModule>();
  registry.Add<FactoryGoodRecordModule>();
  registry.Add<PlantDataModule>();
  registry.Add<PlantView2DataModule>();
  registry.Add<PlantView2>();
  registry.Add<PlantView2RightItem>();
  registry.Add<PlantView2LeftItem>();
  registry.Add<PlantView2Bottom>();
  registry.Add<PlantView2BottomItem>();
  registry.Add<FoodPlantViewBottom>();
  registry.Add<PlantViewResourceBottom>();
}

}  // namespace thornvale
