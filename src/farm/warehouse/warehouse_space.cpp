/*
 * Decides whether goods still fit, by comparing the room in use with the whole capacity. The
 * public checks each work out their own condition and pass it to TurnAwayIf, which alone weighs
 * the privilege card, shows the tip and sends the report. Without a warehouse on the island the
 * capacity can fall back to the room remembered from home, which is as fresh as the last call of
 * RememberRoomOfHome.
 */
#include "farm/warehouse/warehouse_space.h"

#include <limits>

#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "buildings/building_data_module.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "farm/warehouse/warehouse_capacity_cache.h"
#include "farm/warehouse/warehouse_report.h"
#include "farm/warehouse/warehouse_room.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "tables/WareHouse.h"
#include "ui/common/tip.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

struct Space {
  WarehouseCapacityCache warehouseCapacity;
  // 0 means that no room has been remembered in this run.
  int cacheWareHouseMaxCapacity = 0;
  bool hasOverTakeWareHouse = false;
  int overTakeTime = 0;
};
constinit RunLocal<Space> space;

// The room of home's warehouse, kept for the islands without one also when the game starts there.
constexpr char kRoomOfHome[] = "WarehouseRoomOfHome";

int UsedRoom() { return Game::DataItem()->CurWareHouseCapacity(); }

int FirstWarehouseRoom() {
  for (const auto& row : WareHouse_ware::All()) {
    if (row->BuildingID == kFreeWarehouseCid && row->Level == 1) return ParseInt(row->capacity);
  }
  // Without that row the limit is put out of reach, so a gap in the table does not turn goods
  // away.
  return std::numeric_limits<int>::max();
}

// Before home has been seen in this run, its room is the one seen last; never seen at all, the
// first warehouse's, rather than none, which would turn every harvest away.
int RoomOfHome() {
  if (space->cacheWareHouseMaxCapacity > 0) return space->cacheWareHouseMaxCapacity;
  const int kept = Game::Storage()->UserLoad<int>(kRoomOfHome, 0);
  return kept > 0 ? kept : FirstWarehouseRoom();
}

// The warehouse's privilege card lifts the limit.
bool TurnAwayIf(bool isFull, bool isTip, Callback<> callback) {
  if (!isFull || Injected<WareHouseFreeDomDataModule>()->CountDownDays() >= 1) return false;
  // The callback goes only to the tip: without a tip, or when the goods fit, it is dropped and
  // does not run here. The report is sent with or without a tip.
  if (isTip) Tip::CommonWareHouseFullTip(std::move(callback));
  ReportWarehouse(true);
  return true;
}

}  // namespace

int WareHouseSpace::GetWareHouseSumCapacity() {
  const auto warehouses =
      BuildingDataModule()->GetBuildingsByTag(static_cast<int>(CConst::BuildingTag::WareHouse));
  if (!warehouses.empty()) {
    // The bought room stays out of the cached sum and is added at each call, so a purchase counts
    // at once without a new sum.
    return space->warehouseCapacity.GetCapacity(warehouses, WareHouse_ware::All()) +
           Injected<IUserDataModule>()->GetSelfUser()->whExt;
  }
  if (!Utility::IsMajorCityScene()) return RoomOfHome();
  return FirstWarehouseRoom();
}

void WareHouseSpace::RememberRoomOfHome() {
  // With no warehouse in the building data this is the fallback's own answer, and that is then
  // what gets saved.
  space->cacheWareHouseMaxCapacity = GetWareHouseSumCapacity();
  Game::Storage()->UserSave(kRoomOfHome, space->cacheWareHouseMaxCapacity);
}

bool WareHouseSpace::WareHouseIsFull(Callback<> callback, bool isTip) {
  // A warehouse with nothing in it is not full, even when its capacity is 0.
  return TurnAwayIf(UsedRoom() != 0 && UsedRoom() >= GetWareHouseSumCapacity(), isTip,
                    std::move(callback));
}

bool WareHouseSpace::WareHouseIsFullByCount(int useWareCapacity, bool isTip, Callback<> callBack) {
  // With 90 of 100 in use, 10 more pass here and 11 are turned away.
  return TurnAwayIf(useWareCapacity + UsedRoom() > GetWareHouseSumCapacity(), isTip,
                    std::move(callBack));
}

bool WareHouseSpace::WareHouseIsFullByAssets(const std::vector<AssetsEntry>& readyAddAssets,
                                             bool isTip, Callback<> callBack) {
  int added = 0;
  for (const auto& [type, id, count] : readyAddAssets) {
    if (type == AssetsType::Item && Injected<IItemService>()->ItemBelongToInventory(id)) {
      added += count;
    }
  }
  // Gains that are not inventory items add 0, but the room in use is still tested: at 100 of 100,
  // a list of such gains is turned away too. With 90 in use, 10 more reach the limit and are
  // refused.
  return TurnAwayIf(added + UsedRoom() >= GetWareHouseSumCapacity(), isTip, std::move(callBack));
}

bool WareHouseSpace::WareHouseIsFullByAssets(const std::string& readyAddAssets, bool isTip,
                                             Callback<> callBack) {
  return WareHouseIsFullByAssets(CovertToMultAssets(readyAddAssets), isTip, std::move(callBack));
}

// Both return references into this run's state, so a caller sets the value by assigning to the
// result.
bool& WareHouseSpace::HasOverTakeWareHouse() { return space->hasOverTakeWareHouse; }
int& WareHouseSpace::GetOverTakeTime() { return space->overTakeTime; }

bool WareHouseIsFull(const std::vector<AssetsEntry>& gains, bool isTip, Callback<> callBack) {
  return WareHouseSpace::WareHouseIsFullByAssets(gains, isTip, std::move(callBack));
}

bool WareHouseIsFull(const AssetsEntry& gain, bool isTip, Callback<> callBack) {
  return WareHouseIsFull(std::vector{gain}, isTip, std::move(callBack));
}

}  // namespace thornvale
