#include "farm/warehouse/warehouse_room.h"

#include <stdexcept>

#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "core/constants/c_const_enums.h"
#include "core/game_app.h"
#include "farm/warehouse/warehouse_capacity_cache.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "tables/WareHouse.h"

namespace thornvale {
namespace {

constexpr int kWarehouseTag = static_cast<int>(CConst::BuildingTag::WareHouse);

int RoomOf(int cid) {
  const auto building = BuildingDataModule()->GetBuildingByCid(cid);
  return building ? WarehouseRoom(cid, building->level) : 0;
}

int BoughtRoom() { return Injected<IUserDataModule>()->GetSelfUser()->whExt; }

}  // namespace

int WarehouseRoom(int cid, int level) {
  const auto row = FindWarehouseRow(WareHouse_ware::All(), cid, level);
  return row ? WarehouseRowCapacity(*row) : 0;
}

WarehouseLimits GetWareHouseLimits() {
  WarehouseLimits limits{RoomOf(kFreeWarehouseCid), RoomOf(kPaidWarehouseCid), BoughtRoom()};
  limits.total = limits.free + limits.paid + limits.extension;
  return limits;
}

int CountWarehouseRoom() {
  const auto warehouses = BuildingDataModule()->GetBuildingsByTag(kWarehouseTag);
  if (warehouses.empty()) throw std::logic_error("You none ware house.but already ui");
  int total = BoughtRoom();
  for (const auto& building : warehouses) {
    if (building) total += WarehouseRoom(building->cid, building->level);
  }
  return total;
}

Ref<BuildingModel> WarehouseModel(int cid) {
  const auto building = BuildingDataModule()->GetBuildingByCid(cid);
  return building ? BuildingUtils::GetBuildingModelBySid(building->sid) : nullptr;
}

bool WarehouseIsBoundless() { return Injected<WareHouseFreeDomDataModule>()->CountDownDays() > 0; }

}  // namespace thornvale
