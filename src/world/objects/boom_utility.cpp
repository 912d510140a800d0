/*
 * Works out which cells a bomb reaches and which buildings on them it destroys. The Type of a boom
 * row picks the shape, a square of rings or a straight line, and GetAroundBuildings looks up the
 * building on each of its cells, drops those ruled out by IsCanBeBoom or isTaskLock, and returns
 * the remaining sids without repeats. BombSpriteOutline stands apart from that path: it swaps a
 * sprite's material, and all outlines share the one that OutlineMaterial loads.
 */
#include "world/objects/boom_utility.h"

#include <algorithm>

#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "engine/assets/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "player/utility.h"
#include "tables/BuildingBoom.h"
#include "tables/BuildingLock.h"
#include "tables/GroundLock.h"
#include "world/regions/building_un_lock.h"
#include "world/world.h"

namespace thornvale {
namespace {

using BoomType = CConst::BuildingBoomType;

constexpr char kOutlineMaterial[] = "Material/Sprite-Bomb";

Ref<Material>& OutlineMaterial() {
  static Ref<Material> material;
  // Loaded on first use and then kept; while the read yields null, the next call tries again.
  if (!material) material = Material::Read(kOutlineMaterial);
  return material;
}

}  // namespace

std::vector<Vec3i> BoomUtility::GetAroundCellPos(Vec3i cellPos,
                                                 const Ref<BuildingBoom_Data>& boomData) {
  // Null data throws here, whereas GetAroundBuildings checks for it first and returns an empty
  // list.
  if (!boomData) throw std::runtime_error("Boom Data is null");
  switch (static_cast<BoomType>(boomData->Type)) {
    case BoomType::Square:
      return GetBlockAroundCellPos(boomData->Range, cellPos);
    case BoomType::Rectangle:
      return GetRectangleAroundCellPos(boomData->Range, boomData->Direction, cellPos);
    case BoomType::UnKnow:
      throw std::runtime_error(
          Format("Building '{0}' boom type '{1}' is invalid.", boomData->id, "UnKnow"));
    default:
      throw std::out_of_range("Type");
  }
}

std::vector<Vec3i> BoomUtility::GetRectangleAroundCellPos(int length, int direction,
                                                          Vec3i cellPos) {
  Vec3i step{0};
  switch (direction) {
    case 1:
      step = {-1, 0, 0};
      break;
    case 2:
      step = {0, 1, 0};
      break;
    case 3:
      step = {1, 0, 0};
      break;
    case 4:
      step = {0, -1, 0};
      break;
    default:
      break;
  }
  // The line starts with cellPos itself, unlike the block, which leaves its centre out. With
  // direction 2 and length 2, (5,5) gives (5,5), (5,6) and (5,7). A direction outside 1 to 4
  // leaves the step at zero, so the list only repeats cellPos and GetAroundBuildings finds nothing
  // in it.
  std::vector<Vec3i> cells{cellPos};
  for (int i = 1; i <= length; ++i) cells.push_back(cellPos + step * i);
  return cells;
}

// Ring by ring from the inside: up the left side, along the top, down the right and back along
// the bottom.
std::vector<Vec3i> BoomUtility::GetBlockAroundCellPos(int range, Vec3i cellPos) {
  if (range == 0) throw std::invalid_argument("Redis is less or equal zero.");
  std::vector<Vec3i> cells;
  for (int k = 1; k <= range; ++k) {
    const int x = cellPos.x;
    const int y = cellPos.y;
    // Each side adds 2k cells and leaves its first corner to another side, so no cell comes twice.
    // Ring k has 8k cells: a range of 2 gives 8 + 16 = 24.
    for (int j = y - k + 1; j <= y + k; ++j) cells.push_back({x - k, j, cellPos.z});
    for (int i = x - k + 1; i <= x + k; ++i) cells.push_back({i, y + k, cellPos.z});
    for (int j = y + k - 1; j >= y - k; --j) cells.push_back({x + k, j, cellPos.z});
    for (int i = x + k - 1; i >= x - k; --i) cells.push_back({i, y - k, cellPos.z});
  }
  return cells;
}

std::vector<std::string> BoomUtility::GetAroundBuildings(const Ref<BuildingBoom_Data>& boomData,
                                                         Vec3i cellPos) {
  std::vector<std::string> sids;
  if (!boomData) return sids;
  for (const Vec3i cell : GetAroundCellPos(cellPos, boomData)) {
    if (cell == cellPos) continue;
    const Handle<BuildingEvent> building = BuildingManager::GetBuildingEventByCellPos(cell);
    // IsCanBeBoom has to come before isTaskLock, because it rejects a building without a model and
    // both isTaskLock and the sid below read the model.
    if (!building || !IsCanBeBoom(building) || isTaskLock(building)) continue;
    // A building that covers several cells turns up once for each, so its sid is added only at the
    // first.
    if (std::ranges::count(sids, building->model->sid) == 0) sids.push_back(building->model->sid);
  }
  return sids;
}

std::vector<std::string> BoomUtility::GetAroundBuildings(int buildingCid, Vec3i cellPos) {
  return GetAroundBuildings(BuildingBoom_Data::Get(buildingCid), cellPos);
}

bool BoomUtility::IsCanBeBoom(Handle<BuildingEvent> buildingEvent) {
  if (!buildingEvent || !buildingEvent->model || buildingEvent->model->IsSimulationBuilding())
    return false;
  // A building without a lock row cannot be destroyed.
  const Ref<BuildingLock_tile> row = BuildingLockCfg::Instance().GetById(buildingEvent->model->cid);
  return row && row->CanbeBoom > 0;
}

bool BoomUtility::isTaskLock(Handle<BuildingEvent> buildingEvent) {
  Handle<BuildingUnLock> lock = buildingEvent->GetNode()->Get<BuildingUnLock>();
  // This query can change the scene: a locked building in the player's own city that has no
  // BuildingUnLock yet gets one here, set up by Init before its lock point is read.
  if (!lock && BuildingManager::IsBuildingLock(buildingEvent->model->cellPos) &&
      !Utility::IsOtherCityScene()) {
    lock = buildingEvent->GetNode()->Add<BuildingUnLock>();
    lock->Init();
  }
  if (!lock) return false;
  const Ref<GroundLock_LockPoint> point =
      GroundLock_LockPoint::Get(lock->GetSpecialPointWithBuilding());
  // Without a row for its lock point, a building does not count as task-locked.
  return point && !lock->checkTaskIsCompleted(*point);
}

void BombSpriteOutline::Awake() {
  const Handle<SpriteRenderer> sprite = GetNode()->Get<SpriteRenderer>();
  if (!sprite) return;
  // Kept before the swap, so that OnDestroy can put it back.
  _original = sprite->material;
  sprite->material = OutlineMaterial();
}

void BombSpriteOutline::OnDestroy() {
  if (const Handle<SpriteRenderer> sprite = GetNode()->Get<SpriteRenderer>())
    sprite->material = _original;
}

}  // namespace thornvale
