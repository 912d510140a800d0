/*
 * Answers how much room the warehouses give, from the building data, the WareHouse table and the
 * room the player has bought. Two counts stand side by side: the limits take an unreadable
 * capacity as 0, while CountWarehouseRoom goes through WarehouseRoom and throws on it. Neither
 * keeps its sum, so each call searches the table again.
 */
#include "farm/warehouse/warehouse_room.h"

#include <stdexcept>

#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/base/parse.h"
#include "farm/warehouse/warehouse_capacity_cache.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "tables/WareHouse.h"

namespace thornvale {
namespace {

constexpr int kWarehouseTag = static_cast<int>(CConst::BuildingTag::WareHouse);

int BoughtRoom() { return Injected<IUserDataModule>()->GetSelfUser()->whExt; }

}  // namespace

int WarehouseRoom(int cid, int level) {
  const auto row = FindWarehouseRow(WareHouse_ware::All(), cid, level);
  return row ? WarehouseRowCapacity(*row) : 0;
}

WarehouseLimits GetWareHouseLimits() {
  return WarehouseLimitsOf(BuildingDataModule()->GetBuildingsByTag(kWarehouseTag), BoughtRoom());
}

// Every warehouse counts toward the total; without one there is no room at all, bought or not.
WarehouseLimits WarehouseLimitsOf(const std::vector<Ref<BuildingData>>& warehouses, int extension) {
  WarehouseLimits limits;
  if (warehouses.empty()) return limits;
  for (const auto& building : warehouses) {
    if (!building) continue;
    const auto row = FindWarehouseRow(WareHouse_ware::All(), building->cid, building->level);
    const int room = row ? engine::TryParseInt(row->capacity).value_or(0) : 0;
    // A warehouse of another kind enters only the total, which can therefore exceed free, paid and
    // extension together. With just 100 free, 50 paid and 20 bought, the total is 170.
    if (building->cid == kFreeWarehouseCid) limits.free = room;
    if (building->cid == kPaidWarehouseCid) limits.paid = room;
    limits.total += room;
  }
  limits.extension = extension;
  limits.total += extension;
  return limits;
}

int CountWarehouseRoom() {
  const auto warehouses = BuildingDataModule()->GetBuildingsByTag(kWarehouseTag);
  if (warehouses.empty()) throw std::logic_error("You none ware house.but already ui");
  // The bought room belongs to the player, not to a building, so it is the starting value and
  // counts once however many warehouses there are.
  int total = BoughtRoom();
  for (const auto& building : warehouses) {
    if (building) total += WarehouseRoom(building->cid, building->level);
  }
  return total;
}

Ref<BuildingModel> WarehouseModel(int cid) {
  // Models are found by a building's own sid, so the kind is first resolved to a building.
  const auto building = BuildingDataModule()->GetBuildingByCid(cid);
  return building ? BuildingUtils::GetBuildingModelBySid(building->sid) : nullptr;
}

bool WarehouseIsBoundless() { return Injected<WareHouseFreeDomDataModule>()->CountDownDays() > 0; }

void AnnounceWarehouseRoom() {
  RedManager::Instance().Refresh(RedConst::main_ui_wareHouse, "");
  RedManager::Instance().Refresh(RedConst::farm_wareHouse, "");
  Game::Event().Dispatch(LocalMessageType::WareHouseUpgradeSuccessful);
}

}  // namespace thornvale
