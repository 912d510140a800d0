/*
 * Sizes a grid's cells so that their middles divide a bar evenly.
 */
#include "util/bar_cells.h"

#include "engine/scene/node.h"
#include "engine/widgets/layout.h"

namespace thornvale {

void SpreadCellsAlongBar(const Handle<Node>& cells, float barWidth, size_t count) {
  const Handle<GridLayout> grid = cells ? cells->Get<GridLayout>() : Handle<GridLayout>();
  if (!grid || count < 2) return;
  const float step = barWidth / static_cast<float>(count - 1);
  // Cell and gap together make one step: a 400 bar, 5 cells and gap 10 give step 100, cell 90 and
  // grid width 490.
  grid->cellSize.x = step - grid->gap.x;
  cells->SetWidth(barWidth + grid->cellSize.x);
  RebuildLayout(cells);
}

}  // namespace thornvale
