#pragma once

#include "core/prelude.h"
#include "world/map/road_point.h"

namespace thornvale {

// One end of the road that the road tool lays: it shows where the road stands and, with its arrows,
// where it may go on. It keeps where it stands and where it came from.
class CursorRoad : public RefCounted {
 public:
  enum class MoveMode { Refresh, Move };

  // Throws "Data is null id:{0}" for a road without a row.
  static Ref<CursorRoad> Create(int cid, RoadPoint current, RoadPoint previous);

  // Refresh resets both points to the new one; Move keeps the old one as where it came from.
  void Move(const RoadPoint& to, MoveMode mode) {
    PrePos = mode == MoveMode::Move ? CurrentPos : to;
    CurrentPos = to;
    RefreshArrow();
  }
  void Back(const RoadPoint& current, const RoadPoint& previous) {
    CurrentPos = current;
    PrePos = previous;
    RefreshArrow();
  }
  void RefreshArrow();
  // Both points become RoadPoint::Zero, and the cursor leaves the map.
  void Dispose();
  bool IsAlive() const;

  RoadPoint CurrentPos = RoadPoint::Zero();
  RoadPoint PrePos = RoadPoint::Zero();
};

}  // namespace thornvale
