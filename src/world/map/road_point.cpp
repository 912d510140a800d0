/*
 * Turns a road id and a cell into the cells that the road covers, and finds the points of the same
 * width on its four sides.
 */
#include "world/map/road_point.h"

#include <algorithm>

#include "config/tile_cfg.h"
#include "util/cells.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr std::array<Vec3i, 4> kSides = {{{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}}};

}  // namespace

RoadPoint::RoadPoint(int cid, Vec3i cell) : TargetPoint(cell), LeftDown(cell), Cid(cid) {
  if (cid == 0 || !TileCfg::Instance().IsWideRoad(cid)) {
    Points = {cell};
    return;
  }
  Points = Get2X2ByLeftDown(WorldUtil::CellPos2WideCellPos(cell) * 2);
  LeftDown = Points.front();
}

std::array<RoadPoint, 4> RoadPoint::GetSurrounded() const {
  const auto around = [&](Vec3i side) {
    // A wide step is two cells: from LeftDown (4, 6) the left neighbour is built at (2, 6). Narrow
    // neighbours take cid 0, which skips the row lookup.
    return IsWide() ? RoadPoint(Cid, LeftDown + side * 2) : RoadPoint(0, TargetPoint + side);
  };
  return {around(kSides[0]), around(kSides[1]), around(kSides[2]), around(kSides[3])};
}

bool RoadPoint::IsSurrounded(const RoadPoint& other) const {
  if (!IsWide()) return thornvale::IsSurrounded(TargetPoint, other.TargetPoint);
  return std::ranges::count(GetSurrounded(), other) > 0;
}

}  // namespace thornvale
