#pragma once

#include <string>

#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

// What a building's level means for it.
class BuildingUpdateUtils {
 public:
  // The id of its model.
  static int GetPrefabFromCidAndLevel(int cid, int level);

  enum class BuildingUpdateState { LevelLimit, Updata, StuffLimit, Max };
  struct Verdict {
    BuildingUpdateState state;
    std::string hint;
  };
  // Whether the player can start on that row's upgrade now.
  static Verdict GetBuildingUpdateState(const Ref<BuildUpdate_data>& row);
};

}  // namespace thornvale
