#pragma once

#include <vector>

#include "core/prelude.h"

namespace thornvale {

// Where the buildings that guide rows name stand. A row's building id may instead name a kind of
// beach item: 888 followed by the item's id.
struct WorkFlowUtils {
  static constexpr int BeachFlag = 888;

  // True for "888" followed by at least one digit; beachId is then the rest.
  static bool BuildingIdIsBeach(int buildingId, int& beachId);
  // The cell of one such building or beach item; the zero cell when there is none.
  static Vec3i GetCellPosByBuildingId(int buildID);
  static std::vector<Vec3i> GetAllCellPosByBuildingId(int buildID);
};

}  // namespace thornvale
