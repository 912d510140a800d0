// The developer's zone editor. Zone tiles on the lock layer carry labels "zone|(x, y)", and the
// cells of lock and zone tiles are listed by tile id, so that the inside of a zone's closed border
// can be filled. Outside developer mode nothing here is used and the index stays empty.
#include <algorithm>
#include <array>
#include <map>

#include "buildings/building_data_module.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/constants/const_string.h"
#include "core/container.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "devtools/is_gm.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/widgets/text.h"
#include "tables/Ground.h"
#include "util/world_util.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

using Layer = World::Layer;

// Zone n has the tile id 10000 + n, so zone "12" is tile 10012. The index takes ids up to and
// including 10999.
constexpr int kZoneBase = 10000;
constexpr int kLastZone = 10999;
constexpr char kZoneTilePath[] = "TileMap/Tiles/ground/101";
constexpr Color kKeyPointHeld{0, 1, 0, 1};
constexpr Color kKeyPointBare{1, 0, 0, 1};

// The editor's colours for zones, by the last two digits of the zone's tile id.
constexpr std::array<Color, 15> mColor = {{{0.545f, 0, 0, 1},
                                           {0, 1, 0.498f, 1},
                                           {0.369f, 0.529f, 1, 1},
                                           {1, 0.549f, 0, 1},
                                           {0.502f, 0, 0.502f, 1},
                                           {0, 1, 0, 1},
                                           {0, 0, 1, 1},
                                           {0.847f, 0.749f, 0.847f, 1},
                                           {0.580f, 0, 0.827f, 1},
                                           {1, 1, 0, 1},
                                           {0.396f, 0.251f, 1, 1},
                                           {0, 0.392f, 0, 1},
                                           {1, 0, 0.565f, 1},
                                           {0.957f, 0.643f, 0.376f, 1},
                                           {0, 0, 0, 1}}};

bool IsIndexed(int id) {
  return id == CConst::Lock_GroundTile_ID || id == CConst::ClearLockTileId ||
         (id >= kZoneBase && id <= kLastZone);
}

// Labels are compared as text, so the code that writes them and the searches that read them must
// all build the point here, or no label matches.
std::string PointText(Vec3i cell) {
  return WorldLockController::GetLockPointString(cell.x, cell.y);
}

// The zone and the cell of a label, when it has both.
std::optional<std::pair<std::string, std::string>> ReadLabel(const Handle<Node>& zoneTile) {
  const Handle<WorldText> label = zoneTile->FindDeep<WorldText>("TEXTID");
  if (!label) return std::nullopt;
  // A label "12|(3, 4)" splits into zone "12" and cell "(3, 4)". A text without the bar gives one
  // part and is treated as no label.
  const std::vector<std::string> parts = Split(label->GetText(), '|');
  if (parts.size() < 2) return std::nullopt;
  return std::pair(parts[0], parts[1]);
}

}  // namespace

std::string World::GetZone(int x, int y) const {
  const Handle<TileMap> zones = GetTileMap(Layer::Locked);
  if (!zones) return {};
  const std::string point = PointText({x, y, 0});
  // There is no lookup by cell: each call walks the layer's nodes and reads their labels until one
  // names the cell. An empty result means that there is no layer or no labelled tile for the cell.
  for (const auto& child : zones->GetNode()->Children()) {
    if (const auto label = ReadLabel(child); label && label->second == point) return label->first;
  }
  return {};
}

bool World::IsSameZone(TileRow buildingCfg, Vec3i position, bool isTurn) const {
  const Vec2i extent = WorldUtil::Extent(*buildingCfg, isTurn);
  if (extent.x < 1) return true;
  std::string first;
  for (const Vec3i cell : WorldUtil::Footprint(position, extent)) {
    const std::string zone = GetZone(cell.x, cell.y);
    // Cells without a zone do not count against the building. Zones "", "12", "12" pass, while
    // "12", "13" fail at the second cell.
    if (zone.empty()) continue;
    if (first.empty()) first = zone;
    if (zone != first) return false;
  }
  return true;
}

void World::ShowNotSameZoneFlag(Vec3i cell) {
  const Handle<TileMap> zones = GetTileMap(Layer::Locked);
  if (!zones) return;
  const std::string point = PointText(cell);
  for (const auto& child : zones->GetNode()->Children()) {
    const auto label = ReadLabel(child);
    if (!label || label->second != point) continue;
    if (const Handle<Node> error = child->FindDeep("BuildErrorPoint")) error->SetActive(true);
    return;
  }
}

void World::AddTileForRange(TileRow cfgData, Vec3i cell, GridOptionType optionType) {
  if (!IsGM::Get() || !IsIndexed(cfgData->ID)) return;
  const auto drop = [&](Cells& cells) { std::erase(cells, cell); };
  if (optionType == GridOptionType::remove) {
    if (const auto listed = _allTileCellPos.find(cfgData->ID); listed != _allTileCellPos.end()) {
      drop(listed->second);
    }
    // The clear tile is not what lay on the cell, so the cell has to leave the lists of all ids
    // and not just that of the clear tile.
    if (cfgData->ID == CConst::ClearLockTileId) {
      for (auto& [id, cells] : _allTileCellPos) drop(cells);
    }
    return;
  }
  const auto [listed, isNew] = _allTileCellPos.try_emplace(cfgData->ID);
  if (!isNew) {
    for (auto& [id, cells] : _allTileCellPos) {
      if (id != cfgData->ID) drop(cells);
    }
  }
  listed->second.push_back(cell);
}

World::Cells World::GetRegionGridTiles(int regionId) const {
  const auto listed = _allTileCellPos.find(regionId);
  // Returned by value, so the border that CalculateEmptyTile holds does not change while the fill
  // adds cells to the same list.
  return listed == _allTileCellPos.end() ? Cells() : listed->second;
}

void World::CalculateEmptyTile(std::string_view zoneId) {
  const int id = ParseInt(zoneId) + kZoneBase;
  const Cells border = GetRegionGridTiles(id);
  const TileRow row = TileCfg::Instance().GetCfgDataById(id);
  if (!border.empty() && row) GetEmptyPointsInClosedArea(row, id, border);
}

World::Cells World::GetEmptyPointsInClosedArea(TileRow cfgData, int regionId, Cells borderPoints) {
  if (borderPoints.empty()) throw std::invalid_argument("边框坐标列表不能为空");
  Vec3i low = borderPoints.front();
  Vec3i high = low;
  // The bounding box limits the search, since a cell outside it cannot have border cells on all
  // four sides.
  for (const Vec3i cell : borderPoints) {
    low = glm::min(low, cell);
    high = glm::max(high, cell);
  }
  Cells inside;
  for (int x = low.x; x <= high.x; ++x) {
    for (int y = low.y; y <= high.y; ++y) {
      const Vec3i cell(x, y, 0);
      // A border of the eight cells around (1, 1) has the box (0, 0) to (2, 2). Only (1, 1) is no
      // border cell, and it has one on each side, so it is filled. Border cells need z 0 to be
      // recognised, as whole vectors are compared.
      if (std::ranges::count(borderPoints, cell) == 0 && CheckDirectionHasPoint(cell, borderPoints))
        inside.push_back(cell);
    }
  }
  Log::Debug("--------------------------- {0}", regionId);
  const Handle<TileMap> layer = GetTileMapByTile(cfgData);
  for (const Vec3i cell : inside) {
    Log::Debug("{0} {1}", cell.x, cell.y);
    // Drawing also lists the cell under the zone's id, so a later fill finds it among the border
    // cells and does not draw it again.
    EditorRefreshGroundFrush(layer, cfgData, cell);
  }
  return inside;
}

// Inside when the border has a cell above, below, left and right of the point.
bool World::CheckDirectionHasPoint(Vec3i point, const Cells& polygon) {
  // Only border cells in the point's own column and row matter, at whatever distance, and their
  // order does not. The maps are built anew for each point, so a fill costs about the area of the
  // box times the length of the border.
  std::map<int, std::vector<int>> byColumn;
  std::map<int, std::vector<int>> byRow;
  for (const Vec3i cell : polygon) {
    byColumn[cell.x].push_back(cell.y);
    byRow[cell.y].push_back(cell.x);
  }
  const auto any = [](const std::vector<int>& values, auto fits) {
    return std::ranges::any_of(values, fits);
  };
  const std::vector<int>& column = byColumn[point.x];
  const std::vector<int>& row = byRow[point.y];
  return any(column, [&](int y) { return y > point.y; }) &&
         any(column, [&](int y) { return y < point.y; }) &&
         any(row, [&](int x) { return x < point.x; }) &&
         any(row, [&](int x) { return x > point.x; });
}

bool World::IsPointInPolygon(Vec3i point, const Cells& polygon) {
  bool inside = false;
  // Counts the edges crossed to the right of the point; an odd number means inside. Here the order
  // of the cells matters, as each is joined to the one before it and the first to the last. With
  // no cells size() - 1 wraps around, but the loop does not run and the result is false.
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec3i a = polygon[i];
    const Vec3i b = polygon[j];
    // Skips edges that do not cross the point's row. These include all level edges, for which the
    // division below would be by zero.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    // For the square (0, 0), (4, 0), (4, 4), (0, 4) and the point (2, 2), the left edge crosses at
    // 0 and the right one at 4. Only 2 < 4 flips the flag, so the point is inside.
    if (point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

void World::EditorRefreshGroundFrush(Handle<TileMap> layer, TileRow cfgData, Vec3i cell) {
  if (!layer) return;
  const Ref<TileAsset> tile = GetTileBaseWithPath(kZoneTilePath);
  if (!tile) throw std::runtime_error(std::string("Missing tile asset: ") + kZoneTilePath);
  const Handle<Node> zoneTile = tile->object;
  const std::string label = std::to_string(cfgData->ID - kZoneBase) + "|" + PointText(cell);
  if (zoneTile) MarkZoneTile(zoneTile, cfgData, cell, label);
  tile->name = std::to_string(cfgData->ID);
  SetTileInfo(tile, cfgData->ID);
  TrySetTile2TileMapSortingOrder(layer, tile);
  if (cfgData->Lock != 2 && cfgData->Lock != 3) {
    layer->SetTile(cell, tile);
    return AddTileForRange(cfgData, cell, GridOptionType::add);
  }
  // Tiles with Lock 2 or 3 empty the cell first. The clear tile stops there, and the index is told
  // to remove the cell; other tiles are then set and listed.
  layer->SetTile(cell, nullptr);
  const bool clears = cfgData->ID == CConst::ClearLockTileId;
  if (!clears) layer->SetTile(cell, tile);
  AddTileForRange(cfgData, cell, clears ? GridOptionType::remove : GridOptionType::add);
  if (zoneTile) SortZoneTile(zoneTile);
}

void World::MarkZoneTile(Handle<Node> zoneTile, TileRow cfgData, Vec3i cell,
                         const std::string& label) {
  if (const Handle<WorldText> text = zoneTile->FindDeep<WorldText>("TEXTID")) text->SetText(label);
  WorldLockController& locks = WorldLockController::Instance();
  const bool isKeyPoint = locks.RefreshGroundLockInInstanceByPos(cell);
  // A tile whose id has no unlock condition yet gives it an empty one, except on cells where x or
  // y is 0.
  if (IsGM::Get() && cell.x != 0 && cell.y != 0 && !locks.IsExistZoneUnlockConditoin(cfgData->ID)) {
    locks.AddZoneUnlockConditoin(cfgData->ID, "");
  }
  if (const Handle<Node> keyPoint = zoneTile->FindDeep("Keypoint")) {
    keyPoint->SetActive(isKeyPoint);
    const bool held = bool(Injected<IBuildingDataModule>()->GetBuilding(cell));
    // Green when a building stands on the cell, red when none does. The marker is coloured even
    // while it is hidden.
    if (const auto marker = keyPoint->GetInChildren<SpriteRenderer>(Include::Inactive)) {
      marker->color = held ? kKeyPointHeld : kKeyPointBare;
    }
  }
  if (const auto sprite = zoneTile->FindDeep<SpriteRenderer>("sprite")) {
    // Tile 10047 gives 47, and 47 % 15 is 2, the third colour. The remainder keeps the index
    // inside the table, so zones can share a colour: 10002 gets the same one.
    sprite->color = mColor.at(cfgData->ID % 100 % mColor.size());
  }
  zoneTile->name = std::to_string(cfgData->ID) + "_" + PointText(cell);
}

// Above or below the grid, as the developer chose on this device.
void World::SortZoneTile(Handle<Node> zoneTile) {
  const bool below =
      Injected<IStorageService>()->ConfigureLoad<int>(ConstString::IsGridBottom, 0) == 1;
  for (const auto& renderer : zoneTile->GetAllInChildren<Renderer>(Include::Inactive)) {
    renderer->sortingLayer = below ? "GridBottom" : "GridTop";
  }
}

}  // namespace thornvale
