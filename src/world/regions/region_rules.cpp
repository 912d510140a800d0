/*
 * Decides when locked regions open and how a click on locked ground is answered. Grid, task, guide
 * and level locks each have their own entry point, and those that open a region end in Open, which
 * hands the row to FarmNetHelper. Except for guide locks, they pass MayOpen first. Grid locks read
 * their key cells once into a cache and test them against the current world's ground and
 * buildings; the same cells answer what would open if a list of cells were cleared. A click opens
 * no region itself: it shows a marker, a tip or the purchase view.
 */
#include <algorithm>

#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "config/tile_cfg.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "tables/Ground.h"
#include "tables/GroundLock.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/regions/farm_net_helper.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/regions/region_data_module.h"
#include "world/regions/views/farm_unlock_view.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

using Type = CConst::GroundLockType;

constexpr char kType[] = "WorldLockController";
constexpr char kUnreachableMarker[] = "Prefab/Farm/Tags/AiUnreachableTag";
constexpr float kMarkerSeconds = 2;
constexpr float kMarkerScale = 0.5f;

// The layer z is ignored, because key cells are built with z = 0 while a caller's cells may carry
// another value.
bool Has(const std::vector<Vec3i>& cells, Vec3i cell) {
  return std::ranges::any_of(cells, [&](Vec3i one) { return one.x == cell.x && one.y == cell.y; });
}

// Whether the cell's ground is open, by the layer that the world draws.
bool IsOpenGround(Vec3i cell) {
  // With no current world the cell counts as locked, so no region opens by way of its ground.
  const Handle<World> world = World::Current();
  return world && !world->IsLockTile(cell, false);
}

int BuildingAt(Vec3i cell) {
  const Handle<World> world = World::Current();
  // Having no world gives -1, which the key cell tests read as no building.
  return world ? world->GetBuildingId(cell) : -1;
}

}  // namespace

// True means that the building still holds its key cell shut. An id with no Ground row also counts
// as holding it, so an unknown building cannot open a region.
bool WorldLockController::IsCanLockTile(int buildingId) {
  if (BuildingLockCfg::Instance().CanUnlock(buildingId)) return true;
  const Ref<Ground_tile> row = TileCfg::Instance().GetCfgDataById(buildingId);
  return !row || row->IsCanLockPoint > 0;
}

// The conditions shared by grid, task and level locks. The last one keeps a region that is already
// open from being opened again on each refresh.
bool WorldLockController::MayOpen(const Ref<GroundLock_tile>& row, Type type) const {
  return row && row->LockType == static_cast<int>(type) &&
         BigRegionDataModule->IsUnlock(row->BigRegionId) && !IsUnlockGround(row->RegionId);
}

// "3_4|5_6" gives two items of which one is enough; "3_4&5_6" gives two that are both needed. If
// both signs occur, '|' decides, and a sign at the very start is not counted. A single item is
// returned whole with allOf false.
std::vector<std::string> WorldLockController::KeyCellItems(const std::string& lockParam,
                                                           bool& allOf) {
  allOf = false;
  const size_t any = lockParam.find('|');
  if (any == std::string::npos || any < 1) {
    const size_t all = lockParam.find('&');
    allOf = all != std::string::npos && all >= 1;
  }
  return Split(lockParam, allOf ? '&' : '|');
}

const WorldLockController::KeyCells& WorldLockController::GetKeyCells(
    const Ref<GroundLock_tile>& row) const {
  // The cache is keyed by the row's ID, so the text is parsed, and a malformed item logged, only
  // the first time a row is asked for.
  if (const auto cached = _cacheUnlockTileDict.find(row->ID); cached != _cacheUnlockTileDict.end())
    return cached->second;
  KeyCells keys;
  for (const std::string& item : KeyCellItems(row->LockParam, keys.allOf)) {
    const std::vector<std::string> parts = Split(item, '_');
    // A short item is logged but still kept, with 0 for the part that is absent: "7" becomes the
    // cell (7, 0).
    if (parts.size() < 2) {
      Log::Error("{0}.UnlockLockGroup(), {1}, {2}, {3}", kType, row->ID, row->LockType,
                 row->LockParam);
    }
    const std::optional<int> x = TryParseInt(parts.at(0));
    const std::optional<int> y = parts.size() < 2 ? 0 : TryParseInt(parts[1]);
    keys.cells.push_back({x.value_or(0), y.value_or(0), 0});
  }
  return _cacheUnlockTileDict[row->ID] = std::move(keys);
}

// With allOf, the first cell that is locked or held by a building fails the row. Otherwise the
// first clear cell is enough. Take "3_4&5_6" with a holding building on (5, 6): the row fails,
// while "3_4|5_6" passes as soon as (3, 4) is open and empty.
bool WorldLockController::IsKeyCellClear(const Ref<GroundLock_tile>& row,
                                         const KeyCells& keys) const {
  for (const Vec3i cell : keys.cells) {
    const bool open = IsOpenGround(cell);
    const int building = BuildingAt(cell);
    if (keys.allOf) {
      if (!open || (building >= 1 && IsCanLockTile(building))) return false;
      continue;
    }
    if (open && (building < 0 || !IsCanLockTile(building))) return true;
    // The building that the row itself names satisfies its cell even where the ground is still
    // locked.
    if (building >= 1 && building == row->buildingUnlockRegion) return true;
  }
  // Getting this far means that no cell failed under allOf, or that none passed otherwise, so the
  // flag is itself the answer.
  return keys.allOf;
}

// Answers as if the buildings on the removed cells were already gone, without changing the world.
// With "3_4&5_6", both open and a holding building on (3, 4), the answer is true if (3, 4) is in
// the list and false if not.
bool WorldLockController::IsKeyCellClearWithout(const Ref<GroundLock_tile>& row,
                                                const KeyCells& keys, const Cells& removed) const {
  for (const Vec3i cell : keys.cells) {
    const bool open = IsOpenGround(cell);
    const bool isRemoved = Has(removed, cell);
    const int building = BuildingAt(cell);
    if (keys.allOf) {
      if (!open) return false;
      if (!isRemoved && building >= 1 && IsCanLockTile(building)) return false;
      continue;
    }
    // Where one cell is enough, an open cell with nothing on it does not count unless it is in the
    // list. This differs from IsKeyCellClear, which accepts any open, empty cell.
    if (open && isRemoved) return true;
    if (open && building >= 1 && !IsCanLockTile(building)) return true;
    if (!isRemoved && building >= 1 && building == row->buildingUnlockRegion) return true;
  }
  return keys.allOf;
}

void WorldLockController::Open(const Ref<GroundLock_tile>& row, Callback<> callBack) {
  FarmNetHelper::RemoveRuinsTile(row->RegionId, callBack, row, false);
}

// True means that the opening has been handed on. False covers an unknown id, another lock type, a
// closed big region, a region already open and key cells that are not clear.
bool WorldLockController::UnlockLockGroup(int id) {
  const Ref<GroundLock_tile> row = GroundLockCfg::Instance().GetCfgDataById(id);
  if (!MayOpen(row, Type::GridUnlock) || !IsKeyCellClear(row, GetKeyCells(row))) return false;
  Open(row);
  return true;
}

void WorldLockController::RefreshLockGround() {
  for (const Ref<GroundLock_tile>& row : Rows(_gridLockCfgDatas)) UnlockLockGroup(row->ID);
}

// The question form of UnlockLockGroup: the same MayOpen conditions, but the key cells are judged
// with the listed cells taken as cleared, and nothing is opened.
bool WorldLockController::isCanUnlockLockGroup(int id, const Cells& poslist) const {
  const Ref<GroundLock_tile> row = GroundLockCfg::Instance().GetCfgDataById(id);
  if (!MayOpen(row, Type::GridUnlock)) return false;
  return IsKeyCellClearWithout(row, GetKeyCells(row), poslist);
}

std::vector<int> WorldLockController::GetUnlockRegionIds(const Cells& poslist) const {
  std::vector<int> regions;
  for (const Ref<GroundLock_tile>& row : _gridLockCfgDatas) {
    if (isCanUnlockLockGroup(row->ID, poslist)) regions.push_back(row->RegionId);
  }
  return regions;
}

// Compares only the building id and the cells; whether the region is already open or its ground is
// clear plays no part. Items that cannot be read are skipped.
bool WorldLockController::isGetUnlockCloud(int repairid, const Cells& poslist) const {
  return std::ranges::any_of(_gridLockCfgDatas, [&](const Ref<GroundLock_tile>& row) {
    if (row->buildingUnlockRegion != repairid || row->LockParam.empty()) return false;
    // A key cell is one item; any of several will do.
    for (const std::string& item : Split(row->LockParam, '|')) {
      const std::vector<std::string> parts = Split(item, '_');
      if (parts.size() < 2) continue;
      const std::optional<int> x = TryParseInt(parts[0]);
      const std::optional<int> y = TryParseInt(parts[1]);
      if (x && y && Has(poslist, {*x, *y, 0})) return true;
    }
    return false;
  });
}

// The lock conditions come before the parsing, so the text of a region that is already open is not
// read. A bad task id in a row that could open throws and ends the pass, leaving later rows
// unchecked.
void WorldLockController::TryRefreshTaskLockGround() {
  for (const Ref<GroundLock_tile>& row : Rows(_taskLockCfgDates)) {
    if (!MayOpen(row, Type::TaskUnLock)) continue;
    const std::optional<int> taskId = TryParseInt(row->LockParam);
    if (!taskId) throw std::runtime_error("Task id error.");
    if (MainTaskModule->GetTaskStatus(*taskId) == MainTaskStatus::Completed) Open(row);
  }
}

void WorldLockController::TryRefreshGuideLockGround(int regionId, Callback<> callBack) {
  const auto row = std::ranges::find_if(_guideLockCfgDates, [&](const auto& one) {
    return one->LockType == static_cast<int>(Type::GuideUnlock) && one->RegionId == regionId;
  });
  // The callback must run here too, or a caller waiting for the region would never go on when it
  // is already open or has no guide row. In the other case it is passed to Open.
  if (IsUnlockGround(regionId) || row == _guideLockCfgDates.end()) {
    if (callBack) callBack();
    return;
  }
  Open(*row, callBack);
}

// The text holds the lowest level that will do: "12" refuses 11 and opens at 12 or above. Text
// that is not a number keeps the region shut at every level.
bool WorldLockController::UnlockLevelLockGroup(int level, int id) {
  const Ref<GroundLock_tile> row = GroundLockCfg::Instance().GetCfgDataById(id);
  if (!MayOpen(row, Type::LevelUnLock)) return false;
  const std::optional<int> needed = TryParseInt(row->LockParam);
  if (!needed || level < *needed) return false;
  Open(row);
  return true;
}

void WorldLockController::OnTileClick(Vec3i cell) {
  if (!IsLockTile(cell)) return;
  const int lockId = LockIdAt(cell);
  const Ref<GroundLock_tile> row = GroundLockCfg::Instance().GetCfgDataById(InstanceId(), lockId);
  if (!row) {
    Log::Warning("{0}.OnTileClick() cellPos={1}, InstanceId={2}, lockId={3}", kType,
                 Format("({0}, {1}, {2})", cell.x, cell.y, cell.z), InstanceId(), lockId);
    return;
  }
  switch (static_cast<Type>(row->LockType)) {
    case Type::GridUnlock:
    case Type::GuideUnlock:
      // A ShowWay of 0 makes the region ignore clicks; otherwise the marker after the switch is
      // shown.
      if (row->ShowWay == 0) return;
      break;
    case Type::ForeverLock:
      if (row->ShowWay == 0) return;
      Tip::T(Game::Localize("test_no_open"));
      break;
    case Type::BuyUnLock:
      // Land for sale offers its price.
      OpenView<FarmUnLockView>(row->ID);
      return;
    // The remaining lock types, such as task and level locks, give no answer to a click.
    default:
      return;
  }
  ShowUnreachableMarker();
}

// Keeps one marker up at a time, however fast the clicks come. The earlier one may have run out by
// itself after its two seconds, so it is looked up before it is hidden.
void WorldLockController::ShowUnreachableMarker() {
  const Ref<IEntityService> entities = GameApp::Resolve<IEntityService>();
  if (_markerEntity != 0 && entities->HasEntity(_markerEntity)) entities->HideEntity(_markerEntity);
  Vec3 point = WorldUtil::Screen2WorldPos(Input::PointerPosition());
  point.z = 0;
  _markerEntity = ShowMarker(point, kMarkerSeconds);
}

// The id is returned even if the entity cannot be fetched yet; in that case only the scaling is
// skipped.
int WorldLockController::ShowMarker(Vec3 point, float seconds) {
  const int shown = ShowParticleEntity(kUnreachableMarker, point, seconds);
  if (const Handle<Entity> marker = GameApp::Resolve<IEntityService>()->GetEntity(shown))
    marker->GetNode()->SetLocalScale(Vec3(kMarkerScale));
  return shown;
}

// A building that covers several of the region's cells is found once per cell. Each cell is mapped
// to the building's origin first, and a building already in the list is not added again. A
// negative origin means that there is nothing to collect at that cell.
std::vector<Handle<BuildingEvent>> WorldLockController::GetAllBuildingByLockId(
    const Ref<GroundLock_tile>& row) const {
  std::vector<Handle<BuildingEvent>> found;
  const Handle<World> world = World::Current();
  if (!world) return found;
  for (const Vec3i cell : WorldUtil::Str2CellposList(row->TilePos)) {
    const Vec3i origin = world->GetBuildingRealPos(cell);
    if (origin.x < 0 || origin.y < 0) continue;
    const Handle<Node> object = world->GetBuildingGameObject(origin);
    if (!object) continue;
    const Handle<BuildingEvent> building = object->GetOrAdd<BuildingEvent>();
    if (std::ranges::count(found, building) == 0) found.push_back(building);
  }
  return found;
}

}  // namespace thornvale
