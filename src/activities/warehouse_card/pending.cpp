#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

int WareHouseFreeDomDataModule::CountDownDays() const { return 0; }

void RegisterPendingWarehouseCard(ClassRegistry& registry) {
  registry.AddNeutral<WareHouseFreeDomDataModule>();
}

}  // namespace thornvale
