/*
 * Leads the player to something on the map that yields a wanted currency or item. Tables name the
 * building kinds that give it, the world says where those kinds stand, and skip_moves glides there
 * and then taps the building or shows an arrow. Currencies take the first fitting building found,
 * whereas items collect all candidates in _cacheBuildingDistance and sort them by distance. The
 * int results carry the chosen building's cid, with 0 for nothing found, and the collecting jump
 * relies on that to move on to the beach.
 */
#include "activities/festival/elf_gift_data_module.h"
#include "activities/scraps/scraps_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "tables/ScrapsPaper.h"
#include "ui/common/tip.h"
#include "util/world_util.h"
#include "world/beach/beach_controller.h"
#include "world/beach/kill_time_cfg.h"
#include "world/islands/island_const.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

constexpr int kArrowOnlyLockType = 3;
constexpr float kCurrencyArrowHeight = 180;
constexpr float kBeachArrowHeight = 50;
// Themes above this one never join the random draw of scraps papers.
constexpr int kMostRandomTheme = 1;

bool IsIslandBuildingSid(const std::string& sid) {
  // A sid that does not parse as an int counts as not belonging to an island building.
  const std::optional<int> value = TryParseInt(sid);
  return value && *value >= IslandConst::IsLandBuildingSid_Min;
}

// A lock building that could hand the item to the player now.
bool MayGiveItem(const BuildingModel& model, bool isElfGift) {
  const Ref<Ground_tile> tile = Ground_tile::Get(model.cid);
  if (!tile) return false;
  using enum CConst::BuildingTag;
  if (WorldUtility::ContainsTags(tile, std::vector{Box, BoxLock, MeteoriteCrater})) return false;
  // The level matters only for elf gift items, and only where the kind has a lock row. With
  // repairNeedLevel 12, a player at level 11 is turned down and one at level 12 passes.
  if (isElfGift) {
    const Ref<BuildingLock_tile> lock = BuildingLock_tile::Get(model.cid);
    if (lock && Injected<IUserDataModule>()->GetSelfUser()->Level < lock->repairNeedLevel)
      return false;
  }
  return !IsIslandBuildingSid(model.sid);
}

// The lock buildings that give the item, else those of the scraps theme whose point item it is.
std::vector<int> BuildingsGiving(int itemId) {
  // Direct producers win outright; the scraps themes are read only when the lock table names none.
  std::vector<int> producers = BuildingLockCfg::Instance().ItemHasProduce(itemId);
  if (!producers.empty()) return producers;
  for (const auto& [instance, paper] : Injected<IScrapsDataImpl>()->GetPaperDataDic()) {
    const Ref<ScrapsPaper_ThemeConfig> theme = paper ? paper->themeData : nullptr;
    // The first matching theme ends the search, and its three replacement kinds are returned
    // together.
    if (theme && theme->IsJoinRandom <= kMostRandomTheme && theme->PointID == itemId)
      return {theme->ReplaceCid_S, theme->ReplaceCid_M, theme->ReplaceCid_L};
  }
  return {};
}

Vec3i ArrowCell(const BuildingEvent& building) {
  // The arrow belongs at the tip's node when the building shows one; otherwise it falls back to
  // the building's own cell at height 0.
  const Handle<Node> tip = building.GetTip();
  if (!tip) return {building.model->cellPos.x, building.model->cellPos.y, 0};
  return WorldUtil::WorldPos2CellPos(tip->Position());
}

void PointWithOffset(Vec3 world, float height, int arrowType) {
  ArrowSetting setting = ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds);
  setting.Offset_y = height;
  // A negative arrowType keeps the type that DelayedTimeSetting chose.
  if (arrowType >= 0) setting.ArrowType = arrowType;
  ArrowHelper::Handle_To_Ground_Only(world, setting, std::nullopt, false);
}

}  // namespace

bool SkipHelper::SkipWithCurrency(CurrencyType currency) {
  // For Co the first test settles it, so no building search runs and the tip is shown at once. Any
  // other currency gets the tip only when the search returns 0. The result is true either way, so
  // callers cannot tell a jump from a tip.
  if (currency == CurrencyType::Co || SkipBuildingLockWithCurrencyId(currency) == 0)
    Tip::ItemNotEnough(currency, -1);
  return true;
}

int SkipHelper::SkipBuildingLockWithCurrencyId(CurrencyType currency) {
  const Handle<World> world = World::Current();
  if (!world) return 0;
  // There is no ranking by distance here: the order of the producer list, then the world's order
  // of cells, decides.
  for (const int cid : BuildingLockCfg::Instance().CurrencyHasProduce(currency)) {
    for (const Vec3i cell : world->GetAllCellPosByBuildingId(cid, false)) {
      const Handle<BuildingEvent> building = BuildingManager::GetBuildingEventByCellPos(cell);
      if (!building || IsIslandBuildingSid(building->model->sid)) continue;
      const Vec3 at = WorldUtil::CellPos2WorldPos(cell);
      skip_moves::GlideTo(at, {kNoOwner, [cid, at, cell] {
                                 // The callback runs after this method has returned, so it takes
                                 // copies of its values. It needs the lock row to choose between
                                 // arrow and tap, and does nothing more when there is no row.
                                 const Ref<BuildingLock_tile> lock = BuildingLock_tile::Get(cid);
                                 if (!lock) return;
                                 if (lock->type == kArrowOnlyLockType)
                                   PointWithOffset(at, kCurrencyArrowHeight, -1);
                                 else
                                   skip_moves::GlideAndTap(cell);
                               }});
      return cid;
    }
  }
  return 0;
}

int SkipHelper::SkipBuildingLockWithItemId(int itemId, bool includeSimulation) {
  const Handle<World> world = World::Current();
  if (!world) return 0;
  const std::vector<int> producers = BuildingsGiving(itemId);
  if (producers.empty()) return 0;
  // Asked once up front, since the answer depends on the item and not on the building.
  const bool isElfGift = Injected<IElfGiftDataModule>()->IsElfGiftItem(itemId);
  const Vec3i camera = skip_moves::CameraCell();
  // The house jump uses the same list, so leftovers from it must not compete with these buildings.
  _cacheBuildingDistance.clear();
  for (const int cid : producers) {
    for (const Vec3i cell : world->GetAllCellPosByBuildingId(cid, includeSimulation)) {
      const Handle<BuildingEvent> building = BuildingManager::GetBuildingEventByCellPos(cell);
      if (!building || !MayGiveItem(*building->model, isElfGift)) continue;
      const Vec3i at = building->model->cellPos;
      // The arrow cell is worked out during the search and travels with the entry, so the arrival
      // callback need not look the building event up again.
      _cacheBuildingDistance.push_back({.Cid = building->model->cid,
                                        .Sid = building->model->sid,
                                        .X = at.x,
                                        .Y = at.y,
                                        .Distance = skip_moves::CellDistance(cell, camera),
                                        .ArrowPos = ArrowCell(*building)});
    }
  }
  if (_cacheBuildingDistance.empty()) return 0;
  Sort(_cacheBuildingDistance);
  // A copy, not a reference: the callback outlives this call, and another search may clear the
  // cache before the camera arrives.
  const BuildingDistanceGroup chosen = _cacheBuildingDistance.front();
  const bool isSimulation = Injected<IBuildingDataModule>()->IsSimulationBuilding(chosen.Sid);
  skip_moves::GlideTo(WorldUtil::CellPos2WorldPos(chosen.Cell()),
                      {kNoOwner, [chosen, isSimulation] {
                         if (!BuildingLock_tile::Get(chosen.Cid)) return;
                         // A building that is not a simulation is tapped as if by the player. A
                         // simulation one only gets the big arrow, at the cell stored in ArrowPos.
                         if (!isSimulation) {
                           if (const auto controller = WorldController::Instance())
                             controller->OnTap(WorldUtil::CellPos2WorldPos(chosen.Cell()));
                           return;
                         }
                         PointWithOffset(WorldUtil::CellPos2WorldPos(chosen.ArrowPos), 0,
                                         ArrowSetting::kBigArrow);
                       }});
  return chosen.Cid;
}

bool SkipHelper::SkipCollectWithItemId(int itemId) {
  // Simulation buildings are included here, so even one of those is preferred to a beach object.
  if (SkipBuildingLockWithItemId(itemId, true) > 0) return true;
  for (const int beach : KillTimeCfg::Instance().GetByRewardItem(itemId)) {
    Vec3i cell;
    // A beach object without a cell is passed over; the first one that has a cell ends the search.
    if (!BeachController::Instance().GetBeachObjCellPos(beach, cell)) continue;
    const Vec3 at = WorldUtil::CellPos2WorldPos(cell);
    skip_moves::GlideTo(at, {kNoOwner, [at] { PointWithOffset(at, kBeachArrowHeight, -1); }});
    return true;
  }
  return false;
}

}  // namespace thornvale
