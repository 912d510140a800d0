#pragma once

#include <vector>

#include "core/prelude.h"

namespace thornvale {

// The dotted route from open ground, through what must be cleared first, to a locked cell.
class RegionPointUtil {
 public:
  static constexpr char RegionPointProgressPath[] = "Prefab/Farm/RegionPoint/Progress";
  static constexpr float Internal = 1;  // Between two dots, in world units.
  static constexpr float HideTime = 5;

  // While a route shows, this only makes it stay longer. No time means HideTime.
  static void Show(Vec3i target, float delayTime = 0);
  static void Hide(Vec3i target);

  // From the open end of the route back to the target: the key cells of the grid-unlock regions
  // in the way, each region once. Empty when there is no route.
  static std::vector<Vec3i> GetRegionPoints(Vec3i target);
  // The dots from the first position up to the last, which gets none.
  static std::vector<Vec3> SpreadMarkers(const std::vector<Vec3>& positions);
  static Vec3 CreateSpawnPosition(Vec3i cell);
  static bool IsCanUnlockPoint(Vec3i) { return false; }
};

}  // namespace thornvale
