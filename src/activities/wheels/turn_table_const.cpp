/*
 * Stateless sums shared by the wheels: flattening the grids' prizes into one list, pricing a
 * discounted draw and choosing a stop angle.
 */
#include "activities/wheels/turn_table_const.h"

#include <cmath>

#include "tables/TurnTable.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// The pointer keeps this far from a cell's edges, in degrees.
constexpr float kEdgeDegrees = 4;

}  // namespace

std::vector<AssetsEntry> TurnTableConst::CovertToMultAssets(
    const std::vector<Ref<TurnTable_Grid>>& grids) {
  std::vector<AssetsEntry> won;
  for (const auto& grid : grids) {
    if (!grid || grid->Assets.empty()) continue;
    for (const AssetsEntry& entry : CoverToMultassetsT(grid->Assets)) won.push_back(entry);
  }
  return won;
}

int TurnTableConst::Discounted(int discount, int count) {
  // The division is done in float so that a fraction survives until the rounding: 75 on 25 gives
  // 18.75, charged as 19.
  return static_cast<int>(std::ceil(static_cast<float>(discount * count) / 100.0f));
}

float TurnTableConst::StopAngle(int index, int cells, float share) {
  if (cells <= 0) return 0;
  const float cell = 360.0f / static_cast<float>(cells);
  // Index 2 of 8 at share 0.5 stops at 90 + 4 + 18.5 = 112.5 degrees.
  return cell * static_cast<float>(index) + kEdgeDegrees + share * (cell - 2 * kEdgeDegrees);
}

}  // namespace thornvale
