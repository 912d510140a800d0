/*
 * Adds this folder's list and scroll components to the ClassRegistry that the caller passes, one
 * Add for each type, and keeps no state of its own.
 */
#include "core/class_registry.h"
#include "ui/lists/flip_view.h"
#include "ui/lists/loop_grids.h"
#include "ui/lists/scroll_rect_decorator.h"

namespace thornvale {

void RegisterLists(ClassRegistry& registry) {
  registry.Add<ArcListView>();
  registry.Add<CenterOnScale>();
  registry.Add<FlipView>();
  registry.Add<LoopCircleGrids>();
  registry.Add<LoopCircleGridsCounterClockwise>();
  registry.Add<LoopScrollGridsHorizontal>();
  registry.Add<ScrollRectDecorator>();
}

}  // namespace thornvale
