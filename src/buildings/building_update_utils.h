#pragma once

namespace thornvale {

// What a building's level means for it.
class BuildingUpdateUtils {
 public:
  // The id of its model.
  static int GetPrefabFromCidAndLevel(int cid, int level);
};

}  // namespace thornvale
