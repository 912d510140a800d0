/*
 * Registers the card's page and its data module, the latter also under the interface that sells
 * cards and opens gifts.
 */
#include "activities/warehouse_card/views/ware_house_free_dom_view.h"
#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterWarehouseCard(ClassRegistry& registry) {
  registry.Add<WareHouseFreeDomDataModule, IWareHouseFreeDomImpl>();
  registry.Add<WareHouseFreeDomView>();
}

}  // namespace thornvale
