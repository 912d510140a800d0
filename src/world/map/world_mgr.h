#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace engine {
class IsoGrid;
class TileMap;
}  // namespace engine

// The developer's snapshot of the map's layers: one line of JSON in a file of the data folder.
// Nothing in play saves or loads one.
namespace thornvale {

// One tile: its cell and the name of its asset, which is its Ground_tile id.
struct BaseTileStruct {
  BaseTileStruct() = default;
  BaseTileStruct(std::string name, Vec3i cell, std::string tileCid = {})
      : pos(cell), tileName(std::move(name)), cid(std::move(tileCid)) {}

  void Fields(auto& visit) {
    visit("pos", pos);
    visit("tileName", tileName);
    visit("cid", cid);
  }

  Vec3i pos{0};
  std::string tileName;
  std::string cid;
};

// One layer, by the name of its node; each tile as the JSON of a BaseTileStruct.
struct TileMapStruct {
  TileMapStruct() = default;
  explicit TileMapStruct(std::string layerName) : name(std::move(layerName)) {}

  void AddTile(std::string tile) { tiles.push_back(std::move(tile)); }
  void Fields(auto& visit) {
    visit("name", name);
    visit("tiles", tiles);
  }

  std::string name;
  std::vector<std::string> tiles;
};

// The layers, and per column of cells the packed building origins, written as texts.
struct GridStruct {
  using Rows = std::vector<std::vector<int>>;

  void AddTileMap(std::string tileMap) { tileMaps.push_back(std::move(tileMap)); }
  void SetBuidlingPosData(Rows rows) { buidlingPos = std::move(rows); }
  const Rows& GetBuidlingPosData() const { return buidlingPos; }
  void Ready2Json();
  // Throws when a text holds no number.
  void ReadyFromJson();

  void Fields(auto& visit) {
    visit("tileMaps", tileMaps);
    visit("Lstr", Lstr);
  }

  std::vector<std::string> tileMaps;
  std::vector<std::string> Lstr;

 private:
  Rows buidlingPos;
};

class WorldMgr {
 public:
  // Every layer under the grid but the simulation markers and the sand.
  static void SaveGrid2Txt(const std::string& fileName, Handle<IsoGrid> rootGrid,
                           GridStruct::Rows buidlingPosData);
  // False, with nothing changed, when there is no snapshot. The building rows come back in the
  // last argument; they must hold an entry for every saved cell.
  static bool LoadGrid2Txt(const std::string& name, Handle<IsoGrid> rootGrid,
                           GridStruct::Rows& buidlingPosData);
  static void TileMap2str(const TileMap& layer, TileMapStruct& record);
  // The developer panel's new map: every layer emptied.
  static void CreateNewMap(Handle<IsoGrid> grid, bool isFromGm);
};

}  // namespace thornvale
