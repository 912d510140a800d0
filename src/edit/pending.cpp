#include "edit/cursor_road.h"

namespace thornvale {

// The road tool never opens, so its cursors only keep their points.
Ref<CursorRoad> CursorRoad::Create(int, RoadPoint current, RoadPoint previous) {
  const Ref<CursorRoad> cursor = MakeRef<CursorRoad>();
  cursor->CurrentPos = std::move(current);
  cursor->PrePos = std::move(previous);
  return cursor;
}
void CursorRoad::RefreshArrow() {}
void CursorRoad::Dispose() { CurrentPos = PrePos = RoadPoint::Zero(); }
bool CursorRoad::IsAlive() const { return true; }

}  // namespace thornvale
