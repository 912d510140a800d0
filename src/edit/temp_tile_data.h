#pragma once

#include <functional>
#include <map>

#include "core/prelude.h"

namespace thornvale {

struct Ground_tile;

// One painted or erased tile, not yet sent. Without a row, the layer's tile is taken away.
struct TileHandle {
  int cid = 0;
  Ref<Ground_tile> cfgData;
  Vec3i cellPos{0, 0, 0};
  int layer = 0;
};

// The ground and roads painted in an edit of the island, which are sent together when it is
// confirmed. Records are taken only between Ready and a send.
class TempTileData {
 public:
  using Handles = std::map<int, std::map<int, std::map<int, TileHandle>>>;  // By x, y and layer.

  static void Ready();
  static bool HasChange();
  // That row drawn on the layer at the cell; it replaces what waits on the layers below.
  static void CreateTempTile(Ref<Ground_tile> row, Vec3i cell, int layer);
  // The layer's tile at the cell taken away.
  static void CreateTempTile(Vec3i cell, int layer);
  // `refused` runs when the server turns the batch down; it then waits again to be saved.
  static void UpdateToServer(Callback<> callBack = {}, Callback<> refused = {});
  // Draws the edited cells again from the island's records.
  static void CancelHandle();
  static const Handles& PendingTiles();
};

}  // namespace thornvale
