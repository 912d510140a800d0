#pragma once

#include <cstddef>

#include "core/prelude.h"

namespace thornvale {

// Spreads the `count` cells of the grid `cells` at equal steps along a bar `barWidth` wide that
// shares its centre: the first cell's middle stands at the bar's start and the last one's at its
// end, so the grid is made a cell wider than the bar to hold them. A single cell, or a node
// without a grid, is left as it is.
void SpreadCellsAlongBar(const Handle<Node>& cells, float barWidth, size_t count);

}  // namespace thornvale
