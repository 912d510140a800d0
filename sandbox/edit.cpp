// The island's layout: buildings moved, turned or put into storage, in one batch; and the ground
// and roads painted over the island's map, in another.
#include <algorithm>
#include <optional>
#include <vector>

#include "protos/building.h"
#include "sandbox/island_ground.h"
#include "sandbox/regions.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/Map.h"

namespace sandbox {
namespace {

using thornvale::Ground_tile;
using thornvale::Map_Tile;

constexpr int kIntoStorage = 0;
constexpr int kPlace = 2;

// The cells that a building stands on: its row's `Row` cells along x and `Col` along y, the other
// way round when it is turned.
struct Footprint {
  int x0, y0, x1, y1;  // The first cells and those past the last.

  bool Overlaps(const Footprint& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
  }
};

std::optional<Footprint> FootprintOf(Player& player, const protos::Building& building) {
  if (!player.FindRow<Ground_tile>(building.cid) || building.idle != 0) return std::nullopt;
  const auto [alongX, alongY] = SpanOf(player, building.cid, building.turnFlag != 0);
  return Footprint{building.x, building.y, building.x + alongX, building.y + alongY};
}

// The client tests the cells before it sends them, but the layout is the server's to keep: a
// building set down on another is refused with the whole batch, wherever the cells came from.
void RequireFreeCells(Player& player, const std::vector<Building>& moved) {
  const std::vector<Building> island = Buildings(player);
  for (const Building& building : moved) {
    const auto cells = FootprintOf(player, *building);
    if (!cells) continue;
    for (const Building& other : island) {
      if (other->sid == building->sid) continue;
      const auto taken = FootprintOf(player, *other);
      Require(!taken || !cells->Overlaps(*taken), kBadRequest,
              "building " + building->sid + " set down on " + other->sid);
    }
  }
}

void Arrange(Player& player, const protos::BuildMoreBuilding_C& request,
             protos::BuildMoreBuilding_S&) {
  std::vector<Building> moved;
  for (const auto& info : request.infos) {
    const Building building = RequireBuilding(player, info->sid);
    Require(info->options == kPlace || info->options == kIntoStorage, kBadRequest, "no such edit");
    const bool place = info->options == kPlace;
    Require(!place || (info->x > 0 && info->y > 0), kBadRequest, "no cell given");
    if (place) RequireGroundToBuildOn(player, building->cid, info->x, info->y, info->isTurn != 0);
    building->idle = place ? 0 : 1;
    building->x = place ? info->x : 0;
    building->y = place ? info->y : 0;
    building->turnFlag = place ? info->isTurn : building->turnFlag;
    moved.push_back(building);
  }
  // Tested once the whole batch stands, so that two buildings may swap their places in one.
  RequireFreeCells(player, moved);
  for (const Building& building : moved) ReportBuilding(player, building);
}

constexpr int kGroundKind = 1;
constexpr int kRoadKind = 2;
constexpr int kPlainLock = 1;
constexpr int kRoadLayer = 200;
// The ground's layers from the bottom up; a ground tile clears those above its own.
constexpr int kGroundLayers[] = {0, 1, 2, 3, 11, 12, 100};

int CellKey(int x, int y) { return x * PaintedGround::kCellKeyScale + y; }

std::map<int, Ref<Map_Tile>> OwnCells(Player& player) {
  std::map<int, Ref<Map_Tile>> cells;
  const int island = Profile(player).instanceId;
  for (const auto& cell : player.Rows<Map_Tile>()) {
    if (cell->InstanceId == island) cells.emplace(CellKey(cell->x, cell->y), cell);
  }
  return cells;
}

// A player paints plain ground and roads on their layers, and takes roads away.
void RequirePaintable(Player& player, const protos::batchBuildInfo& info) {
  if (info.cid == 0) return Require(info.layer == kRoadLayer, kBadRequest, "only roads come away");
  const auto row = player.FindRow<Ground_tile>(info.cid);
  Require(row && (row->tp == kGroundKind || row->tp == kRoadKind) && row->Lock == kPlainLock,
          kBadRequest, "not a tile to paint");
  Require(info.layer == LayerOf(*row), kBadRequest, "not the tile's layer");
}

void Paint(Player& player, const protos::BuildMore_C& request, protos::BuildMore_S& reply) {
  const auto cells = OwnCells(player);
  auto& painted = player.Part<PaintedGround>().byCell;
  int minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
  for (const auto& info : request.infos) {
    Require(cells.contains(CellKey(info->x, info->y)), kBadRequest, "no such cell");
    RequirePaintable(player, *info);
    auto& layers = painted[CellKey(info->x, info->y)];
    layers[info->layer] = info->cid;
    if (info->layer != kRoadLayer) {
      for (const int above : kGroundLayers) {
        if (above > info->layer) layers[above] = 0;
      }
    }
    minX = std::min(minX, info->x);
    maxX = std::max(maxX, info->x);
    minY = std::min(minY, info->y);
    maxY = std::max(maxY, info->y);
  }
  // The client redraws the whole rectangle from the answer.
  for (const auto& [key, cell] : cells) {
    if (cell->x >= minX && cell->x <= maxX && cell->y >= minY && cell->y <= maxY)
      reply.tile.push_back(GroundCell(player, *cell, player.Uid()));
  }
}

const Feature kEdit("edit", [](Registry& registry) {
  registry.Route(Arrange);
  registry.Route(Paint);
});

}  // namespace
}  // namespace sandbox
