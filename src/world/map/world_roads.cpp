// Narrow roads take one cell of the main grid; a wide road takes one cell of the wide grid, and
// holds the four main cells under it with tiles that show nothing.
#include <array>

#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/constants/c_path.h"
#include "edit/temp_tile_data.h"
#include "engine/render/tile_map.h"
#include "tables/Ground.h"
#include "util/world_util.h"
#include "world/map/default_general_road.h"
#include "world/world.h"

namespace thornvale {
namespace {

using Layer = World::Layer;

constexpr std::array<Vec3i, 4> wideRoadHolderOffset = {
    {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}};
constexpr char kRoadSortingLayer[] = "Road";

// The main cells under the wide cell of `cell`.
std::array<Vec3i, 4> UnderWideCell(Vec3i cell) {
  // Doubling the wide cell gives its lowest main cell. Wide cell (3, 5) gives (6, 10), and the
  // offsets add (7, 10), (6, 11) and (7, 11).
  const Vec3i corner = WorldUtil::CellPos2WideCellPos(cell) * 2;
  std::array<Vec3i, 4> cells;
  for (size_t i = 0; i < cells.size(); ++i) cells[i] = corner + wideRoadHolderOffset[i];
  return cells;
}

bool IsOnMap(Vec3i cell) {
  return cell.x >= CConst::TileLimitXMin && cell.x < CConst::TileLimitXMax &&
         cell.y >= CConst::TileLimitYMin && cell.y < CConst::TileLimitYMax;
}

}  // namespace

Ref<TileAsset> World::RoadTile(const Ground_tile& cfgData, Layer layer) {
  const Ref<TileAsset> tile =
      LoadTile(CPath::RoadTilePath + std::to_string(cfgData.ID), cfgData.ID);
  TrySetTile2TileMapSortingOrder(GetTileMap(layer), tile, kRoadSortingLayer);
  return tile;
}

void World::SetRoadTile(TileRow cfgData, Vec3i cellPos) {
  if (TileCfg::Instance().IsWideRoad(cfgData->ID)) return SetWideRoadTile(cfgData, cellPos);
  SetOneRoadTile(cfgData, cellPos);
}

void World::SetWideRoadTile(TileRow cfgData, Vec3i cellPos) {
  PutTile(Layer::Road22, WorldUtil::CellPos2WideCellPos(cellPos),
          RoadTile(*cfgData, Layer::Road22));
  // Each main cell goes to SetOneRoadTile and not back to SetRoadTile, which would see the same
  // wide id and return here without end. Filling the Road layer too lets HasRoad and the checks
  // below find a wide road without looking at the wide grid.
  for (const Vec3i cell : UnderWideCell(cellPos)) SetOneRoadTile(cfgData, cell);
}

void World::SetOneRoadTile(TileRow cfgData, Vec3i cellPos) {
  const bool wide = TileCfg::Instance().IsWideRoad(cfgData->ID);
  // The holder is created with the road's own id, since RemoveRoadTile reads the id from this
  // layer to tell a wide road from a narrow one.
  const Ref<TileAsset> tile =
      wide ? CreateHolderTile(cfgData->ID) : RoadTile(*cfgData, Layer::Road);
  TempTileData::CreateTempTile(cfgData, cellPos, static_cast<int>(Layer::Road));
  PutTile(Layer::Road, cellPos, tile);
  AddSimGrid(cellPos);
  // _tileList takes each tile set here, but _roadList only those whose RoadType is Road.
  if (cfgData->RoadType == static_cast<int>(CConst::RoadType::Road)) {
    _roadList[cellPos.x][cellPos.y] = cfgData->ID;
  }
  _tileList.Set(cellPos.x, cellPos.y, cfgData->ID);
}

void World::RemoveRoadTile(Vec3i cellPos) {
  if (!HasTile(Layer::Road, cellPos)) return;
  const int id = GetTileId(Layer::Road, cellPos);
  if (TileCfg::Instance().IsWideRoad(id)) return RemoveWideRoadTile(cellPos);
  RemoveNarrowRoadTile(cellPos);
}

void World::RemoveWideRoadTile(Vec3i cellPos) {
  PutTile(Layer::Road22, WorldUtil::CellPos2WideCellPos(cellPos), nullptr);
  // RemoveNarrowRoadTile is called directly, because RemoveRoadTile would find the wide id on the
  // first cell and recurse.
  for (const Vec3i cell : UnderWideCell(cellPos)) RemoveNarrowRoadTile(cell);
}

void World::RemoveNarrowRoadTile(Vec3i cellPos) {
  TempTileData::CreateTempTile(cellPos, static_cast<int>(Layer::Road));
  PutTile(Layer::Road, cellPos, nullptr);
  // SetOneRoadTile enters only one road type in _roadList, so the column may be absent. Looking it
  // up with find avoids creating an empty one, and erasing an absent row does nothing.
  if (const auto column = _roadList.find(cellPos.x); column != _roadList.end()) {
    column->second.erase(cellPos.y);
  }
  _tileList.Remove(cellPos.x, cellPos.y);
}

// The bounds are tested first, so the layer is not asked about a cell off the map, which counts as
// having no road.
bool World::HasRoad(Vec3i cell) const { return IsOnMap(cell) && HasTile(Layer::Road, cell); }

bool World::HasRoad(Vec3 position) const { return HasRoad(WorldUtil::WorldPos2CellPos(position)); }

void World::ClearRoad() {
  ClearLayer(Layer::Road);
  ClearLayer(Layer::Road22);
}

void World::ClearRoadEntity() {
  if (_generalRoad) _generalRoad->Clear();
}

// Roads share a cell only with roads of their own type.
bool World::CheckCreateRoad(TileRow cfgData, Vec3i pos) {
  // A free cell fits. A taken one fits when its road has the same RoadType, and does not when its
  // id has no config row.
  const auto fits = [&](Vec3i cell) {
    if (!HasTile(Layer::Road, cell)) return true;
    const TileRow there = TileCfg::Instance().GetCfgDataById(GetTileId(Layer::Road, cell));
    return there && there->RoadType == cfgData->RoadType;
  };
  if (cfgData->Row < 2) return fits(pos);
  return std::ranges::all_of(UnderWideCell(pos), fits);
}

bool World::CheckCanCreateRoad(Vec3i pos, int groundCfgId) {
  const auto takesRoad = [&](Vec3i cell) { return CheckPos(cell.x, cell.y, false, true, false); };
  if (!TileCfg::Instance().IsWideRoad(groundCfgId)) return takesRoad(pos);
  // One refusing cell out of the four is enough to refuse the wide road.
  return std::ranges::all_of(UnderWideCell(pos), takesRoad);
}

}  // namespace thornvale
