#pragma once

#include "core/prelude.h"

namespace thornvale {

struct Ground_tile;

// The ground and roads painted in an edit of the island, which are sent together when it is
// confirmed. Outside an edit nothing is recorded.
class TempTileData {
 public:
  // That row drawn on the layer at the cell.
  static void CreateTempTile(Ref<Ground_tile> row, Vec3i cell, int layer);
  // The layer's tile at the cell taken away.
  static void CreateTempTile(Vec3i cell, int layer);
};

}  // namespace thornvale
