// The lock mask and the walk tests. A cell is open only where the mask holds one of its two
// marker tiles; characters walk over open cells that no character and no solid building holds.
#include <algorithm>

#include "buildings/building_event.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/constants/c_path.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "engine/render/tile_map.h"
#include "world/world.h"

namespace thornvale {
namespace {

using Layer = World::Layer;

// Beyond the map, for the developer's map editor.
constexpr int kDeveloperLimit = 2147483647;
constexpr int kWalkOnlyTileType = 1;
constexpr Layer kDryGround[] = {Layer::GroundSand, Layer::GroundStone, Layer::GroundSnow,
                                Layer::GroundGrass};

}  // namespace

bool World::IsLockTile(Vec3i cell, bool isPlace) {
  if (IsGM::Get()) return false;
  const int id = GetTileId(Layer::Locked, cell);
  if (id == CConst::ForeverLock_GroundTile_ID) return false;
  return !(id == CConst::RefreshRes_ID && !isPlace);
}

bool World::IsLockTile(Vec3 position, bool isPlace) {
  return IsLockTile(_rootMap->WorldToCell(position), isPlace);
}

bool World::IsLockTile_Tap(Vec3i cell) {
  if (IsGM::Get()) return false;
  const Handle<TileMap> mask = GetTileMap(Layer::Locked);
  const Ref<TileAsset> tile = mask ? mask->GetTile(cell) : nullptr;
  return tile && tile->name != std::to_string(CConst::ForeverLock_GroundTile_ID);
}

bool World::IsOutOfArray(Vec3i cell) {
  return cell.x < CConst::TileLimitXMin || cell.y < CConst::TileLimitYMin ||
         cell.x >= CConst::TileLimitXMax || cell.y >= CConst::TileLimitYMax;
}

void World::SetTileUnlockStatus(Vec3i cell, int tileType) {
  const int id =
      tileType == kWalkOnlyTileType ? CConst::RefreshRes_ID : CConst::ForeverLock_GroundTile_ID;
  PutTile(Layer::Locked, cell, LoadTile(CPath::GroundTilePath + std::to_string(id), id));
}

void World::SetNullGrid(Vec3i cell) { PutTile(Layer::Locked, cell, nullptr); }

void World::SetAllNullGrid() { ClearLayer(Layer::Locked); }

// Loaded, on the map and, unless locks are set aside, unlocked.
bool World::IsOpenGround(int x, int y, bool isPlace) {
  if (!_loaded) return false;
  const int limit = IsGM::Get() ? kDeveloperLimit : CConst::TileLimitXMax;
  if (x < 0 || y < 0 || x >= limit || y >= limit) return false;
  return _freeMapFlag || !IsLockTile(Vec3i(x, y, 0), isPlace);
}

// No building stands there, or one that characters may cross.
bool World::IsWalkOver(int x, int y) const {
  const Handle<BuildingEvent> building = _buildingEventList.Get(x, y);
  if (!building) return true;
  const std::vector<int>& walkable = TileCfg::Instance().GetRoleCanWalkOnGround();
  return std::ranges::count(walkable, building->Cid) > 0;
}

// Ground of sand, stone, snow or grass, with no pond over it. The lock mask alone would let
// characters wade into a pond, and in developer mode, where it opens every cell, out to sea.
bool World::IsDryLand(int x, int y) const {
  const Vec3i cell(x, y, 0);
  if (HasTile(Layer::Water, cell)) return false;
  return std::ranges::any_of(kDryGround, [&](Layer ground) { return HasTile(ground, cell); });
}

// Dry land beside the sea or a pond. A figure standing there has the water at its feet, as if it
// stood in it: on the islands whose open sand reaches the surf, wandering led to the very edge.
bool World::IsWaterside(int x, int y) const {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if ((dx != 0 || dy != 0) && !IsDryLand(x + dx, y + dy)) return true;
    }
  }
  return false;
}

bool World::CheckPosWalk(int sid, int x, int y) {
  try {
    if (!IsOpenGround(x, y, false) || !IsDryLand(x, y)) return false;
    const int standing = _cacheElfCellPos.Get(x, y);
    if (standing >= 1 && (sid <= 0 || sid != standing)) return false;
    return IsWalkOver(x, y);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return false;
  }
}

bool World::CheckWanderWalk(int sid, int x, int y) {
  return CheckPosWalk(sid, x, y) && !IsWaterside(x, y);
}

bool World::CheckBeachPosWalk(int x, int y, int beachX, int beachY) {
  try {
    if (!IsOpenGround(x, y, false) || !IsDryLand(x, y)) return false;
    if (_cacheElfCellPos.Get(x, y) >= 1) return true;
    if (x == beachX && y == beachY) return false;
    return IsWalkOver(x, y);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return false;
  }
}

bool World::CheckNotLockPosWalk(int x, int y) {
  try {
    if (!_loaded) return false;
    const int limit = IsGM::Get() ? kDeveloperLimit : CConst::TileLimitXMax;
    if (x < 0 || y < 0 || x >= limit || y >= limit) return false;
    return IsWalkOver(x, y);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return false;
  }
}

bool World::CheckZonePosWalk(const Cells& cells, int x, int y) {
  return std::ranges::count(cells, Vec3i(x, y, 0)) > 0;
}

}  // namespace thornvale
