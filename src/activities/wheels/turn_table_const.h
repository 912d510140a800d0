#pragma once

#include <vector>

#include "core/prelude.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

// What both wheels reckon alike.
struct TurnTableConst {
  // Everything that the grids hold, in order; grids without a prize are skipped.
  static std::vector<AssetsEntry> CovertToMultAssets(const std::vector<Ref<TurnTable_Grid>>& grids);
  // The price of a draw of every grid left at a discount in percent, rounded up: 80 on 25 is 20.
  static int Discounted(int discount, int count);
  // Where a pointer at a random place in cell `index` of `cells` stops: at least 4 degrees from
  // either edge of the cell. `share` in [0, 1] picks the place.
  static float StopAngle(int index, int cells, float share);
};

}  // namespace thornvale
