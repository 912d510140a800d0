#include "core/class_registry.h"
#include "farm/factory/factory_data_module_impl.h"
#include "farm/factory/goods_catalogue.h"
#include "farm/factory/plant_view2_data_module.h"

namespace thornvale {

void RegisterFactories(ClassRegistry& registry) {
  registry.Add<FactoryDataModuleImpl, IFactoryDataModule>();
  registry.Add<FactoryGoodRecordModule>();
  registry.Add<PlantDataModule>();
  registry.Add<PlantView2DataModule>();
}

}  // namespace thornvale
