/*
 * Writes the map's tile layers to a text file and restores them by setting each tile again. The
 * data nests: a tile is a JSON string inside its layer's JSON, which is in turn a string inside
 * the grid's, and loading unpacks the same three levels. The building rows travel beside the
 * layers as comma-joined texts, converted before the grid is written and after it is read. On load
 * they also decide which cells a tile may use.
 */
#include "world/map/world_mgr.h"

#include "core/constants/c_const.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/device/files.h"
#include "engine/render/tile_map.h"
#include "util/json.h"
#include "util/node_extensions.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr const char* kUnsaved[] = {"SimGrid", "GroundSand"};

// In the data folder, whatever folders the name gives.
std::filesystem::path FileOf(const std::string& name) {
  return DataFolder() / std::filesystem::path(name).filename();
}

std::string FirstLine(const std::string& name) {
  const std::optional<std::string> text = ReadWholeFile(FileOf(name));
  // Without a line break find gives npos, and substr then takes the whole text. A file that gives
  // no text and an empty one both end as an empty string.
  return text ? text->substr(0, text->find('\n')) : std::string();
}

template <class T>
std::string ToText(const T& record) {
  return json::Write(record).dump();
}

template <class T>
T FromText(const std::string& text) {
  T record;
  json::Read(json::Parse(text), record);
  return record;
}

bool IsSaved(const Handle<Node>& layer) {
  return std::ranges::count(kUnsaved, layer->name) == 0 && layer->Get<TileMap>();
}

// Every saved cell has its entry; a missing one ends the load.
void RequireSavedCell(const GridStruct::Rows& rows, Vec3i cell) {
  // The column is tested first, because rows[cell.x] may only be read once cell.x is known to be
  // in range.
  if (IsOutOfRange(rows, cell.x) || IsOutOfRange(rows[cell.x], cell.y))
    throw std::out_of_range(fmt::format("the snapshot has no cell {0},{1}", cell.x, cell.y));
}

}  // namespace

void GridStruct::Ready2Json() {
  Lstr.clear();
  for (const std::vector<int>& row : buidlingPos) {
    std::vector<std::string> numbers;
    for (const int value : row) numbers.push_back(std::to_string(value));
    Lstr.push_back(Join(numbers, ","));
  }
}

void GridStruct::ReadyFromJson() {
  buidlingPos.clear();
  for (const std::string& text : Lstr) {
    std::vector<int>& row = buidlingPos.emplace_back();
    for (const std::string& number : Split(text, ',')) row.push_back(ParseInt(number));
  }
}

void WorldMgr::SaveGrid2Txt(const std::string& fileName, Handle<IsoGrid> rootGrid,
                            GridStruct::Rows buidlingPosData) {
  GridStruct grid;
  for (const Handle<Node>& layer : rootGrid->GetNode()->Children()) {
    if (!IsSaved(layer)) continue;
    TileMapStruct record(layer->name);
    TileMap2str(*layer->Get<TileMap>(), record);
    grid.AddTileMap(ToText(record));
  }
  grid.SetBuidlingPosData(std::move(buidlingPosData));
  // Only Lstr reaches the JSON, since Fields leaves buidlingPos out; without this call the file
  // would hold no building rows. A row of 4, 0 and 7 is written as "4,0,7".
  grid.Ready2Json();
  WriteFileAtomically(FileOf(fileName), ToText(grid));
}

// Only the first cells of the map, as far as the snapshot reaches, are kept.
void WorldMgr::TileMap2str(const TileMap& layer, TileMapStruct& record) {
  for (int x = 0; x < CConst::Tile_CountX; ++x) {
    for (int y = 0; y < CConst::Tile_CountZ; ++y) {
      const Ref<TileAsset> tile = layer.GetTile({x, y, 0});
      // Loading turns the name back into an id with ParseInt, so a tile whose name is no number is
      // left out here.
      if (tile && TryParseInt(tile->name))
        record.AddTile(ToText(BaseTileStruct(tile->name, {x, y, 0})));
    }
  }
}

bool WorldMgr::LoadGrid2Txt(const std::string& name, Handle<IsoGrid> rootGrid,
                            GridStruct::Rows& buidlingPosData) {
  const std::string text = FirstLine(name);
  if (text.empty()) return false;
  // The outer JSON and the building rows are parsed before anything is cleared, so an exception
  // from them leaves the world as it was.
  GridStruct grid = FromText<GridStruct>(text);
  grid.ReadyFromJson();
  const Handle<World> world = World::Current();
  world->ClearBuilding();
  // Must be filled before the loop, where RequireSavedCell checks each tile against these rows.
  buidlingPosData = grid.GetBuidlingPosData();
  for (const std::string& layerText : grid.tileMaps) {
    const TileMapStruct record = FromText<TileMapStruct>(layerText);
    const Handle<TileMap> layer = rootGrid->GetNode()->Find<TileMap>(record.name);
    if (!layer) break;
    layer->Clear();
    for (const std::string& tileText : record.tiles) {
      const BaseTileStruct tile = FromText<BaseTileStruct>(tileText);
      RequireSavedCell(buidlingPosData, tile.pos);
      world->SetTile(ParseInt(tile.tileName), tile.pos);
    }
  }
  world->ClearSimGrid();
  return true;
}

void WorldMgr::CreateNewMap(Handle<IsoGrid> grid, bool isFromGm) {
  if (!isFromGm) return;
  for (const auto& layer : grid->GetNode()->GetAllInChildren<TileMap>(Include::Inactive)) {
    layer->Clear();
  }
}

}  // namespace thornvale
