/*
 * Leads the player to a building that can use up warehouse goods. The two major city jumps share
 * one path: filter the buildings, take the one of the lowest level, refuse a building without a
 * place, then glide. The upgrade jump ends in the upgrade view, the production jump in an arrow at
 * the building. GotoWareHouse does the same for the warehouse's own upgrade, without a hand shown.
 * False is returned before the view moves.
 */
#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "buildings/building_utils.h"
#include "buildings/red/mine_red_manager.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "player/currency_data_module.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "tables/Build.h"
#include "tables/BuildUpdate.h"
#include "tables/Goods.h"
#include "tables/Item.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr int kWarehouse = 801101;
constexpr int kCanPayNow = 2;
constexpr char kUpgradeView[] = "BuildUp";

// An unknown item, or one without a table row, does not count.
bool CountsTowardTheWarehouse(int itemId) {
  const Ref<ItemData> item = Game::DataItem()->GetItemDataById(itemId);
  return item && item->localItemData && item->localItemData->isWareHouseCount != 0;
}

// The next level takes warehouse materials that the player holds now.
bool UpgradeTakesBagMaterials(const BuildingData& building) {
  if (MineRedManager::ArchitectureUpLv_SingleMa(building.sid) != kCanPayNow) return false;
  const Ref<BuildUpdate_data> row = BuildUpdate_data::Get(building.UpgradeRowId());
  if (!row || row->StuffList.find('_') == std::string::npos) return false;
  // One warehouse item among the costs is enough here, whatever the other entries are; whether the
  // player can pay was settled by the state checked above.
  return std::ranges::any_of(CovertToMultAssets(row->StuffList), [](const AssetsEntry& entry) {
    return entry.type == AssetsType::Item && CountsTowardTheWarehouse(entry.id);
  });
}

// Stricter than the upgrade check: every item entry must both be held in full and count toward the
// warehouse, so a single other item rules the goods out. Currencies need only the amount, other
// asset types pass unchecked, and a recipe with no entries passes as well.
bool CanMakeFromTheBag(const Goods_goods& goods) {
  return std::ranges::all_of(CovertToMultAssets(goods.Needgoods), [](const AssetsEntry& entry) {
    if (entry.type == AssetsType::Currency)
      return Game::DataCurrency()->GetCurrencyNum(entry.id) >= entry.count;
    if (entry.type == AssetsType::Item)
      return Game::DataItem()->getItemNumById(entry.id) >= entry.count &&
             CountsTowardTheWarehouse(entry.id);
    return true;
  });
}

int GoodsCanBeMade(const BuildingData& building) {
  const Ref<Build_buliding> row = Build_buliding::Get(building.cid);
  if (!row) return 0;
  int count = 0;
  for (const std::string& part : Split(row->Producible, '|')) {
    // Parts that are no number, or that name no goods row, are skipped: "101|x|103" can count two
    // at most.
    const std::optional<int> id = TryParseInt(part);
    const Ref<Goods_goods> goods = id ? Goods_goods::Get(*id) : nullptr;
    if (goods && CanMakeFromTheBag(*goods)) ++count;
  }
  return count;
}

// Needs at least one building, as front() of an empty vector is undefined. The sort is stable, so
// among equal levels the one listed first wins, and it works on a copy that leaves the caller's
// order alone.
Ref<BuildingData> LowestLevel(std::vector<Ref<BuildingData>> buildings) {
  std::ranges::stable_sort(buildings, {}, &BuildingData::level);
  return buildings.front();
}

// Glides to the building and opens its upgrade there.
void GlideAndOpenUpgrade(Vec3 at, const std::string& sid, bool showHand) {
  skip_moves::GlideTo(at, {kNoOwner, [sid, showHand] {
                             // The building is looked up again by sid once the glide is over,
                             // because it may be gone by then; in that case no view opens.
                             const Handle<BuildingEvent> building =
                                 BuildingManager::GetBuildingEventBySid(sid);
                             if (!building) return;
                             if (showHand) building->model->isShowHand = true;
                             OpenView(kUpgradeView, building->model);
                           }});
}

}  // namespace

bool SkipHelper::SkipMajorCityBuildingCanUpLvCostBagMat() {
  std::vector<Ref<BuildingData>> kept;
  for (const Ref<BuildingData>& building :
       Injected<IBuildingDataModule>()->GetBuildingsWithUpgradeable(true)) {
    if (UpgradeTakesBagMaterials(*building)) kept.push_back(building);
  }
  if (kept.empty()) return false;
  const Ref<BuildingData> chosen = LowestLevel(kept);
  // A default cell is taken as having no place on the map. The jump is then given up, without
  // trying the next candidate.
  if (chosen->Cell() == Vec3i()) return false;
  GlideAndOpenUpgrade(WorldUtil::CellPos2WorldPos(chosen->Cell()), chosen->sid, true);
  return true;
}

bool SkipHelper::SkipMajorCityBuildingCanProductionCostBagMat() {
  std::vector<Ref<BuildingData>> candidates;
  for (const Ref<BuildingData>& building :
       Injected<IBuildingDataModule>()->GetBuildingsWithProduction()) {
    // Puts the building in once per goods it can make: three makeable goods give three copies, and
    // none leaves it out. The copies do not change which building is chosen.
    candidates.insert(candidates.end(), GoodsCanBeMade(*building), building);
  }
  if (candidates.empty()) return false;
  const Ref<BuildingData> chosen = LowestLevel(candidates);
  if (chosen->Cell() == Vec3i()) return false;
  skip_moves::GlideAndPoint(chosen->Cell(), ArrowSetting::BuildingSetting(0));
  return true;
}

bool SkipHelper::GotoWareHouse() {
  const Ref<BuildingData> warehouse =
      Injected<IBuildingDataModule>()->GetBuildingByCid(kWarehouse, true);
  if (!warehouse || MineRedManager::WarehouseHasRedItem(warehouse->sid) != kCanPayNow) return false;
  const Handle<BuildingEvent> building = BuildingManager::GetBuildingEventBySid(warehouse->sid);
  if (!building || !building->model) return false;
  const Ref<BuildingModel> model = building->model;
  // The row id is the cid with the level appended as a digit: cid 801101 at level 3 reads row
  // 8011013. A row whose NextId is not positive has no further level to open.
  const Ref<BuildUpdate_data> row = BuildUpdate_data::Get(model->cid * 10 + model->level);
  if (!row || row->NextId <= 0) return false;
  GlideAndOpenUpgrade(BuildingUtils::GetBuildingCenterWorldPos(model->cellPos, model->cid),
                      warehouse->sid, false);
  return true;
}

}  // namespace thornvale
