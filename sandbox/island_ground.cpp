// The islands as their text maps draw them (content/world/Maps/): the ground of each cell, which
// is sent whenever an island is shown, and what stands on a new player's island.
#include "sandbox/island_ground.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/Ground.h"
#include "tables/Map.h"

namespace sandbox {
namespace {

using thornvale::Ground_tile;
using thornvale::Map_Thing;
using thornvale::Map_Tile;

// The client's layers that ground rows go to, which the client works out the same way.
constexpr int kRoadKind = 2;
constexpr int kBuildingKind = 3;
constexpr int kPlainLock = 1;
constexpr int kGrassLayer = 3;
constexpr int kRoadLayer = 200;
constexpr int kBuildingLayer = 14000;
constexpr int kLockedLayer = 25000;

int LayerBySort(int groundSort) {
  switch (groundSort) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 3:
      return 2;
    case 5:
      return 100;
    case 11:
      return 11;
    case 12:
      return 12;
    default:
      return kGrassLayer;
  }
}

// Painted layers replace the map's own.
void Overpaint(const Ref<protos::Tile>& tile, const std::map<int, int>& painted) {
  std::erase_if(tile->infos, [&](const auto& info) { return painted.contains(info->layer); });
  for (const auto& [layer, cid] : painted) {
    if (cid == 0) continue;
    const auto info = tile->infos.emplace_back(MakeRef<protos::TileInfo>());
    info->cid = cid;
    info->layer = layer;
  }
}

}  // namespace

int LayerOf(const Ground_tile& row) {
  if (row.tp == kRoadKind) return kRoadLayer;
  if (row.tp == kBuildingKind) return kBuildingLayer;
  if (row.Lock != kPlainLock) return kLockedLayer;
  return LayerBySort(row.GroundSort);
}

Ref<protos::Tile> GroundCell(Player& player, const Map_Tile& cell, int64_t owner) {
  const auto tile = MakeRef<protos::Tile>();
  tile->x = cell.x;
  tile->y = cell.y;
  tile->uid = owner;
  for (const std::string& cid : engine::Split(cell.Cids, '|')) {
    const auto info = tile->infos.emplace_back(MakeRef<protos::TileInfo>());
    info->cid = engine::ParseInt(cid);
    info->layer = LayerOf(*player.Row<Ground_tile>(info->cid));
  }
  if (owner != player.Uid()) return tile;
  const auto& painted = player.Part<PaintedGround>().byCell;
  const auto cellPainted = painted.find(cell.x * PaintedGround::kCellKeyScale + cell.y);
  if (cellPainted != painted.end()) Overpaint(tile, cellPainted->second);
  return tile;
}

namespace {

void ShowGround(Player& player, IslandData& island) {
  for (const auto& cell : player.Rows<Map_Tile>()) {
    if (cell->InstanceId == island.instanceId)
      player.updates->tile.push_back(GroundCell(player, *cell, player.Uid()));
  }
}

void PutThings(Player& player, NewPlayer&) {
  const int island = Profile(player).instanceId;
  for (const auto& thing : player.Rows<Map_Thing>()) {
    if (thing->InstanceId == island) AddBuilding(player, thing->Cid, thing->x, thing->y);
  }
}

const Feature kIslandGround("island_ground", [](Registry& registry) {
  registry.On(ShowGround);
  // Once the profile knows the island.
  registry.On(PutThings, Order::Last);
});

}  // namespace
}  // namespace sandbox
