#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

// The cells of one road: one main cell for a narrow road, the four under one wide cell for a wide
// one. Two points are equal when they cover the same cells, whatever their roads.
struct RoadPoint {
  // Throws for a road without a row, unless `cid` is 0.
  RoadPoint(int cid, Vec3i cell);
  static RoadPoint Zero() { return {0, Vec3i(0)}; }

  // Left, up, right and down; wide points are the wide cells around.
  std::array<RoadPoint, 4> GetSurrounded() const;
  bool IsSurrounded(const RoadPoint& other) const;
  bool IsWide() const { return Points.size() > 1; }

  bool operator==(const RoadPoint& other) const { return Points == other.Points; }

  Vec3i TargetPoint;
  std::vector<Vec3i> Points;
  Vec3i LeftDown;
  int Cid = 0;
};

}  // namespace thornvale
