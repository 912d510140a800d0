// Each tile of the island is a Ground_tile row drawn at a cell of the layer that the row names.
// Ground drawn on a cell takes away the ground of the sorts above it.
#include <cmath>

#include "buildings/building_data_module.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/constants/c_path.h"
#include "core/container.h"
#include "core/game.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "edit/edit_mode_manager.h"
#include "edit/temp_tile_data.h"
#include "engine/render/tile_map.h"
#include "protos/map_records.h"
#include "tables/Ground.h"
#include "ui/common/tip.h"
#include "util/world_util.h"
#include "world/map/default_general_road.h"
#include "world/tile_data_module.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

using Layer = World::Layer;
using GroundType = CConst::GroundType;

// Has a name because water is the one ground sort that SetGroundTile tests for its position before
// drawing.
constexpr int kWaterSort = 5;
// Zone rows share the look of the first.
constexpr int kFirstZoneTile = 10001;
constexpr int kLastZoneTile = 10999;
// Lock rows of these kinds are drawn as the lock mask.
constexpr int kLockRowKinds[] = {2, 3};

// Rows that pass this test leave RefreshGroundByMobile early and go to PutLockTile, so they do not
// take away any ground.
bool IsLockRow(const Ground_tile& row) { return std::ranges::count(kLockRowKinds, row.Lock) > 0; }

// Both ends of the range belong to it: 10450 and 10999 load the asset of 10001, while 11000 loads
// its own. Only the path changes; the tile is still registered under the row's real id.
int AssetId(const Ground_tile& row) {
  return row.ID >= kFirstZoneTile && row.ID <= kLastZoneTile ? kFirstZoneTile : row.ID;
}

// The layers that ground sorts are drawn on; the other sorts draw on the grass.
std::optional<Layer> LayerOfSort(int groundSort) {
  switch (groundSort) {
    case 1:
      return Layer::GroundSand;
    case 2:
      return Layer::GroundStone;
    case 3:
      return Layer::GroundSnow;
    case 4:
      return Layer::GroundGrass;
    case kWaterSort:
      return Layer::Water;
    case 11:
      return Layer::Auto;
    case 12:
      return Layer::BigRegionMask;
    default:
      // The callers read this differently: GetGroundTypeByTileSort turns it into the grass layer,
      // while RemoveUpperGround takes it as lying below every layer.
      return std::nullopt;
  }
}

// The end cells are included, so a rectangle with x 2 and width 3 covers the columns 2, 3, 4 and
// 5, and one of width 0 still covers one column.
void ForEachCell(Rect cells, const auto& visit) {
  const int xEnd = static_cast<int>(cells.x + cells.width);
  const int yEnd = static_cast<int>(cells.y + cells.height);
  for (int x = static_cast<int>(cells.x); x <= xEnd; ++x) {
    for (int y = static_cast<int>(cells.y); y <= yEnd; ++y) visit(Vec3i(x, y, 0));
  }
}

void Say(std::string_view key) { Tip::T(Game::Localize(key)); }

}  // namespace

// A missing asset throws, so callers can use the result without a test.
Ref<TileAsset> World::LoadTile(const std::string& path, int id) {
  const Ref<TileAsset> tile = GetTileBaseWithPath(path);
  if (!tile) throw std::runtime_error("Missing tile asset: " + path);
  // Both the name and the table get the id, because IsLockTile_Tap compares names while GetTileId
  // goes through the table.
  tile->name = std::to_string(id);
  SetTileInfo(tile, id);
  return tile;
}

// A null tile empties the cell. A layer that was not built is passed over in silence.
void World::PutTile(Layer type, Vec3i cell, Ref<TileAsset> tile) {
  if (const Handle<TileMap> layer = GetTileMap(type)) layer->SetTile(cell, std::move(tile));
}

bool World::HasTile(Layer type, Vec3i cell) const {
  const Handle<TileMap> layer = GetTileMap(type);
  return layer && layer->HasTile(cell);
}

void World::SetTile(TileRow row, Vec3i cell, bool force) {
  // Missing assets and missing rows throw further down, which is why the drawing runs inside the
  // guard.
  Log::Guard([&] {
    if (row->tp == GroundType::Ground) return SetBigGroundTile(row, cell);
    // Rows that are neither ground nor road draw nothing here.
    if (row->tp != GroundType::Road || !CheckCreateRoad(row, cell)) return;
    // Without force the road object decides how the road is laid, as for a player's stroke. With
    // force, which saved records use, the road on the cell is removed and the new one is put there
    // directly.
    if (!force) return _generalRoad->SetRoadTile(row, cell);
    RemoveRoadTile(cell);
    SetRoadTile(row, cell);
  });
}

void World::SetTile(int tileId, Vec3i cell) {
  const TileRow row = TileCfg::Instance().GetCfgDataById(tileId);
  if (!row) return Log::Error("No Ground_tile row {0}", tileId);
  SetTile(row, cell, false);
}

void World::RefreshTileMap(const TileData& record) {
  for (const auto& [layer, entry] : record.tileInfos) RefreshTileMap(entry);
}

void World::RefreshTileMap(const TileLayerData& entry) {
  const TileRow row = TileCfg::Instance().GetCfgDataById(entry.cid);
  // Only this entry is given up; the record's other layers are still drawn.
  if (!row) return Log::Error("No Ground_tile row {0} at {1}, {2}", entry.cid, entry.x, entry.y);
  SetTile(row, Vec3i(entry.x, entry.y, 0), true);
}

void World::RefreshTileMap(const protos::Tile& tile) {
  for (const auto& info : tile.infos) {
    RefreshTileMap(TileLayerData{tile.x, tile.y, info->layer, info->cid, info->sid});
  }
}

void World::RefreshTileMap(Rect cells) {
  const Ref<ITileDataModule> tiles = GameApp::Resolve<ITileDataModule>();
  ForEachCell(cells, [&](Vec3i cell) {
    // A cell without a record keeps what it shows, so callers that want it empty have to clear it
    // first.
    if (const Ref<TileData> record = tiles->GetData(cell)) RefreshTileMap(*record);
  });
}

// Sand is not in the list and stays, so a cleared cell still has its lowest ground.
void World::ClearRectGround(Rect cells) {
  ForEachCell(cells, [&](Vec3i cell) {
    for (const Layer type :
         {Layer::GroundStone, Layer::GroundSnow, Layer::GroundGrass, Layer::Water, Layer::Road}) {
      PutTile(type, cell, nullptr);
    }
    // This layer belongs to the wide grid, so the cell has to be converted to that grid's
    // numbering first.
    PutTile(Layer::Road22, WorldUtil::CellPos2WideCellPos(cell), nullptr);
  });
}

void World::ClearRectAuto(Rect cells) {
  ForEachCell(cells, [&](Vec3i cell) { PutTile(Layer::Auto, cell, nullptr); });
}

void World::ClearAndUpdateTile(Rect cells) {
  // The clearing has to come first, both because cells without a record are not redrawn and
  // because the other order would wipe the new tiles.
  ClearRectGround(cells);
  RefreshTileMap(cells);
}

void World::ClearAndUpdateAutoTile(Rect cells) {
  ClearRectAuto(cells);
  ClearRectGround(cells);
  RefreshTileMap(cells);
}

void World::SetTileByWorldPos(Vec3 position, int tileId, bool turn) {
  SetTileByCellPos(WorldUtil::WorldPos2CellPos(position), tileId, turn);
}

void World::SetTileByCellPos(Vec3i cell, int tileId, bool turn) {
  // With false for isPlace, a cell with the RefreshRes_ID marker counts as open here, just like
  // one with the ForeverLock_GroundTile_ID marker.
  if (IsLockTile(cell, false)) return Say("tip_farm_tilenotEdit");
  const CConst::EditMode mode = EditModeManager::Instance().CurrentMode();
  // Handled before the table is asked, since -1 stands for no picked tile and not for a row.
  // Outside the road removal mode it does nothing.
  if (tileId == -1) {
    if (mode == CConst::EditMode::RemoveRoad) RemoveRoadTile(cell);
    return;
  }
  const TileRow row = TileCfg::Instance().GetCfgDataById(tileId);
  if (!row) return Log::Error("No Ground_tile row {0}", tileId);
  switch (mode) {
    case CConst::EditMode::ReadyEdit_OneBuilding:
    case CConst::EditMode::BatchBuilding:
    case CConst::EditMode::BatchBuilding_OneBuilding:
    case CConst::EditMode::OneBuilding:
      return PaintFootprint(row, cell, turn);
    case CConst::EditMode::Road:
      // Road mode adds this test and its message, then goes on to the same position check as the
      // remaining modes.
      if (!CheckCanCreateRoad(cell, tileId)) return Say("tip_farm_spaceOccupied");
      [[fallthrough]];
    default:
      if (CheckPos(cell.x, cell.y, false, false, false)) SetTile(row, cell, false);
  }
}

// Every cell of the footprint learns its building before the row is drawn.
void World::PaintFootprint(TileRow row, Vec3i cell, bool turn) {
  const Vec2i extent = WorldUtil::Extent(*row, turn);
  // The whole footprint is tested before anything is written, so a refusal leaves no cell half
  // claimed.
  if (!CheckCanCreateBuild(cell, extent)) return Say("tip_farm_curTile_notbuild");
  // The same packed value, made from the starting cell and the turn, goes to every covered cell,
  // so each of them leads back to the one building.
  const int packed = WorldUtil::Pos2Int(cell, turn);
  for (const Vec3i covered : WorldUtil::Footprint(cell, extent)) {
    SetBuildingPos(covered.x, covered.y, packed);
  }
  SetTile(row, cell, false);
}

void World::SetBigGroundTile(TileRow row, Vec3i cell) {
  // A row may borrow the look of another through same. The borrowed row is what gets drawn, but
  // the size still comes from the original row.
  const TileRow drawn = row->same != 0 ? TileCfg::Instance().GetCfgDataById(row->same) : row;
  if (!drawn) throw std::runtime_error("No Ground_tile row " + std::to_string(row->same));
  // A row with Col 2 and Row 3 fills six cells, from the given cell to the one at +1, +2. A count
  // of 0 draws nothing.
  for (int i = 0; i < row->Col; ++i) {
    for (int j = 0; j < row->Row; ++j) SetGroundTile(drawn, cell + Vec3i(i, j, 0));
  }
  if (IsGM::Get() && drawn->ID == CConst::Lock_GroundTile_ID) {
    WorldLockController::Instance().Save2LockMap(cell, -1);
  }
}

void World::SetGroundTile(TileRow row, Vec3i cell) {
  // Water is refused where CheckPos says no; other sorts are drawn without that question.
  if (row->GroundSort == kWaterSort && !CheckPos(cell.x, cell.y, true)) return;
  const Handle<TileMap> layer = GetTileMapByTile(row);
  if (!layer) return;
  RefreshGroundByMobile(layer, row, cell, CPath::GroundTilePath + std::to_string(AssetId(*row)));
}

void World::RefreshGroundByMobile(Handle<TileMap> layer, TileRow row, Vec3i cell,
                                  const std::string& path) {
  const Ref<TileAsset> tile = LoadTile(path, row->ID);
  TrySetTile2TileMapSortingOrder(layer, tile);
  // Lock rows turn off here, before the ground is cleared and before the cell is marked on the
  // SimGrid layer.
  if (IsLockRow(*row)) return PutLockTile(layer, row, cell, tile);
  switch (row->ID) {
    case CConst::ClearBigRegionMask:
      TempTileData::CreateTempTile(cell, static_cast<int>(Layer::BigRegionMask));
      PutTile(Layer::BigRegionMask, cell, nullptr);
      break;
    case CConst::ClearNormalTileId:
      // The temporary record names the base tile and not the clearing row, so the cell is noted as
      // plain ground.
      TempTileData::CreateTempTile(TileCfg::Instance().GetCfgDataById(CConst::BaseTileCid), cell,
                                   static_cast<int>(GetGroundTypeByTileId(CConst::BaseTileCid)));
      for (const Layer type : {Layer::GroundSand, Layer::GroundStone, Layer::GroundSnow,
                               Layer::GroundGrass, Layer::Water, Layer::Auto}) {
        PutTile(type, cell, nullptr);
      }
      break;
    default:
      TempTileData::CreateTempTile(row, cell, static_cast<int>(GetGroundTypeByTile(row)));
      // Must come before the new tile is set. A sort without a layer of its own is drawn on the
      // grass, and for such a sort this call empties the grass as well, so the other order would
      // wipe the tile just drawn.
      RemoveUpperGround(cell, row->GroundSort);
      layer->SetTile(cell, tile);
  }
  AddSimGrid(cell);
  AddTileForRange(row, cell, GridOptionType::add);
}

void World::PutLockTile(Handle<TileMap> layer, TileRow row, Vec3i cell, Ref<TileAsset> tile) {
  // A developer lays out the zones: each locked cell shows its zone's number and its own place.
  if (IsGM::Get() && row->ID >= kFirstZoneTile && row->ID <= kLastZoneTile)
    return EditorRefreshGroundFrush(layer, row, cell);
  if (row->ID == CConst::ClearLockTileId) {
    // An empty mask cell gives -1 in GetTileId, which IsLockTile takes as locked outside developer
    // mode.
    layer->SetTile(cell, nullptr);
    return AddTileForRange(row, cell, GridOptionType::remove);
  }
  layer->SetTile(cell, std::move(tile));
  AddTileForRange(row, cell, GridOptionType::add);
}

// The layers between the sort's own, exclusive, and the water, inclusive.
void World::RemoveUpperGround(Vec3i cell, int groundSort) {
  const std::optional<Layer> own = LayerOfSort(groundSort);
  // Sort 2 is drawn on GroundStone, so snow, grass, Auto, BigRegionMask and water go while sand
  // stays. Water removes nothing, and a sort without a layer starts from -1 and clears everything
  // up to the water.
  const int above = own ? static_cast<int>(*own) : -1;
  for (const auto& [type, layer] : _dicTileMap) {
    const int value = static_cast<int>(type);
    if (value > above && value <= static_cast<int>(Layer::Water)) layer->SetTile(cell, nullptr);
  }
}

// The order of the tests matters: roads and buildings are settled before Lock is read, and the
// ground sort counts only for rows whose Lock is 1.
World::Layer World::GetGroundTypeByTile(TileRow row) {
  if (row->ID == -1 || row->tp == GroundType::Road) return Layer::Road;
  if (row->tp == GroundType::Building) return Layer::Building;
  if (row->Lock != 1) return Layer::Locked;
  return GetGroundTypeByTileSort(row->GroundSort);
}

World::Layer World::GetGroundTypeByTileId(int id) {
  // Answered before the lookup, because -1 has no row and would end in the exception below.
  if (id == -1) return Layer::Road;
  const TileRow row = TileCfg::Instance().GetCfgDataById(id);
  if (!row) throw std::runtime_error("No Ground_tile row " + std::to_string(id));
  return GetGroundTypeByTile(row);
}

World::Layer World::GetGroundTypeByTileSort(int groundSort) {
  return LayerOfSort(groundSort).value_or(Layer::GroundGrass);
}

Handle<TileMap> World::GetTileMapByTile(TileRow row) const {
  return GetTileMap(GetGroundTypeByTile(row));
}

Handle<TileMap> World::GetTileMapByTileId(int id) const {
  return GetTileMap(GetGroundTypeByTileId(id));
}

// The record is built anew at level 1, so this suits a building that has just been placed. A null
// row is ignored.
void World::UpdateCacheData(std::string sid, TileRow row, Vec3i cell, bool turn) {
  if (!row) return;
  const auto building = MakeRef<protos::Building>();
  building->sid = std::move(sid);
  building->cid = row->ID;
  building->x = cell.x;
  building->y = cell.y;
  building->level = 1;
  building->turnFlag = turn;
  building->idle = row->PlayIdle;
  Injected<IBuildingDataModule>()->LocalUpdateData({building}, false);
}

}  // namespace thornvale
