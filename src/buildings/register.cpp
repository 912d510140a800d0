/*
 * Hands the building classes to the registry in one call: the data modules and the red dot service
 * go in together with the interfaces they are reached by, while the views and the camera, dispose
 * and tween classes go in alone.
 */
#include "buildings/blue_print_data_module.h"
#include "buildings/blueprint/views/blue_print_view.h"
#include "buildings/building_data_module_impl.h"
#include "buildings/red/red_dots_service.h"
#include "buildings/tags/building_tip_tag.h"
#include "buildings/unveiling/building_camera.h"
#include "buildings/unveiling/building_dispose.h"
#include "buildings/unveiling/building_tween.h"
#include "buildings/unveiling/building_tweens.h"
#include "buildings/warehouse_full_building_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterBuildings(ClassRegistry& registry) {
  // Two interfaces share this one implementation, so both stay in its list.
  registry.Add<BuildingDataModuleImpl, IBuildingDataModule, IBuildingRecords>();
  registry.Add<WareHouseFullBuildingDataModuleImpl, IWareHouseFullBuildingDataModule>();
  registry.Add<BluePrintDataModuleImpl, IBluePrintDataModule>();
  registry.Add<BluePrintView>();
  registry.Add<RedDotsService, IRedDots>();
  registry.Add<BuildingTipTagView>();

  registry.Add<BuildingCamera>();
  registry.Add<BuildingDispose>();
  registry.Add<BuildingTween>();
  registry.Add<BuildingTweens>();
}

}  // namespace thornvale
