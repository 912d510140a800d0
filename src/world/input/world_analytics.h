#pragma once

#include <string>

namespace thornvale {

// A tap on the map: the cell, its region and what stands there.
struct AE_Click_World_Grid {
  std::string ClickCellPos;
  std::string RegionId;
  std::string IsUnlockRegion;
  std::string clickBuildingId;

  void Fields(auto& visit) {
    visit("ClickCellPos", ClickCellPos);
    visit("RegionId", RegionId);
    visit("IsUnlockRegion", IsUnlockRegion);
    visit("clickBuildingId", clickBuildingId);
  }
};

// A long press on the screen.
struct AE_Click_Screen {
  std::string ClickScreenType;
  std::string ClickScreenStarPosition;
  std::string ClickScreenPosition;
  int ClickScreenTime = 0;

  void Fields(auto& visit) {
    visit("ClickScreenType", ClickScreenType);
    visit("ClickScreenStarPosition", ClickScreenStarPosition);
    visit("ClickScreenPosition", ClickScreenPosition);
    visit("ClickScreenTime", ClickScreenTime);
  }
};

}  // namespace thornvale
