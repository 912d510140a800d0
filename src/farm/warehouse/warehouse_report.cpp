/*
 * Builds one analytics record of the warehouses and hands it to the platform SDK. ReportWarehouse
 * reads the limits, the room in use and the days left on the privilege card as they stand at the
 * call, and turns them into text. Nothing is kept between calls.
 */
#include "farm/warehouse/warehouse_report.h"

#include <string>

#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/game.h"
#include "core/game_app.h"
#include "farm/warehouse/warehouse_room.h"
#include "player/item_data_module.h"
#include "services/platform/sdk_service.h"

namespace thornvale {
namespace {

struct AE_StoreHouseInfo {
  std::string StoreHouse_AllGrid;
  std::string StoreHouse_AllGrid_Use;
  std::string StoreHouse_Free_Lv;
  std::string StoreHouse_Free_Grid;
  std::string StoreHouse_Pay_Lv;
  std::string StoreHouse_Pay_Grid;
  std::string StoreHouse_Gift_Grid;
  std::string StoreHouse_MoustCard;
  std::string StoreHouse_IsFull;

  // The visitor learns of a member only through its line here, so a new member needs one as well.
  void Fields(auto& visit) {
    visit("StoreHouse_AllGrid", StoreHouse_AllGrid);
    visit("StoreHouse_AllGrid_Use", StoreHouse_AllGrid_Use);
    visit("StoreHouse_Free_Lv", StoreHouse_Free_Lv);
    visit("StoreHouse_Free_Grid", StoreHouse_Free_Grid);
    visit("StoreHouse_Pay_Lv", StoreHouse_Pay_Lv);
    visit("StoreHouse_Pay_Grid", StoreHouse_Pay_Grid);
    visit("StoreHouse_Gift_Grid", StoreHouse_Gift_Grid);
    visit("StoreHouse_MoustCard", StoreHouse_MoustCard);
    visit("StoreHouse_IsFull", StoreHouse_IsFull);
  }
};

// Empty when the player has no such warehouse.
std::string LevelOf(int cid) {
  const auto building = BuildingDataModule()->GetBuildingByCid(cid);
  return building ? std::to_string(building->level) : "";
}

}  // namespace

void ReportWarehouse(bool isFull) {
  // These limits count an unreadable capacity as 0 instead of throwing, so a bad table row does
  // not stop the record.
  const WarehouseLimits limits = GetWareHouseLimits();
  const bool boundless = WarehouseIsBoundless();
  // While the card runs, a room of 100 is sent as "MAX". The room in use and the bought room
  // bypass this and stay numbers.
  const auto room = [boundless](int value) {
    return boundless ? std::string("MAX") : std::to_string(value);
  };
  Game::Sdk()->AnalyticsTrigger(AE_StoreHouseInfo{
      .StoreHouse_AllGrid = room(limits.total),
      .StoreHouse_AllGrid_Use = std::to_string(Game::DataItem()->CurWareHouseCapacity()),
      .StoreHouse_Free_Lv = LevelOf(kFreeWarehouseCid),
      .StoreHouse_Free_Grid = room(limits.free),
      .StoreHouse_Pay_Lv = LevelOf(kPaidWarehouseCid),
      .StoreHouse_Pay_Grid = room(limits.paid),
      .StoreHouse_Gift_Grid = std::to_string(limits.extension),
      .StoreHouse_MoustCard =
          std::to_string(Injected<WareHouseFreeDomDataModule>()->CountDownDays()),
      .StoreHouse_IsFull = isFull ? "true" : "",
  });
}

}  // namespace thornvale
