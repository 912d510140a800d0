#pragma once

#include <cstdint>
#include <map>

#include "protos/map_records.h"
#include "sandbox/server/player.h"
#include "tables/Ground.h"
#include "tables/Map.h"

namespace sandbox {

// What the player painted over their own island's text map: by cell (x * kCellKeyScale + y) and
// layer, the row now drawn there, or 0 where the layer's tile was taken away.
struct PaintedGround {
  static constexpr char kName[] = "painted_ground";
  static constexpr int kCellKeyScale = 10000;
  std::map<int, std::map<int, int>> byCell;

  void Fields(auto& visit) { visit("byCell", byCell); }
};

// One cell of an island's text map as the client draws it, for the owner of that island; on the
// player's own island, with what they painted.
Ref<protos::Tile> GroundCell(Player& player, const thornvale::Map_Tile& cell, int64_t owner);
// The client's layer for a ground row.
int LayerOf(const thornvale::Ground_tile& row);

}  // namespace sandbox
