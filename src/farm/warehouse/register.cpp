/*
 * Enters ten classes of the warehouse into the registry that the caller passes: the main view, the
 * gift view, the upgrade and full-warehouse popups, and the scripts that run their tabs, cells,
 * entries and panels. It keeps no state itself.
 */
#include "core/class_registry.h"
#include "farm/warehouse/views/ware_house_cells.h"
#include "farm/warehouse/views/ware_house_exceed_view.h"
#include "farm/warehouse/views/ware_house_up_level.h"
#include "farm/warehouse/views/ware_house_view.h"
#include "farm/warehouse/views/warehouse_gift_view.h"

namespace thornvale {

void RegisterWarehouse(ClassRegistry& registry) {
  registry.Add<WareHouseView>();
  registry.Add<WarehouseGiftView>();
  registry.Add<WareHouseToggle>();
  registry.Add<WareHouseView_ItemScript>();
  registry.Add<WareHouseGotoItem>();
  registry.Add<WareHouseUPLevel>();
  registry.Add<WareHouseExceedView>();
  registry.Add<WareHouseExceedItem>();
  registry.Add<WareHouseSingleItem>();
  registry.Add<WareHouseView_UpLevItemScript>();
}

}  // namespace thornvale
