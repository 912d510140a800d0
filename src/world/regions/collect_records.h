#pragma once

#include <string>

namespace thornvale {

// A step of clearing a locked thing: shown, clicked or done.
struct AE_Collect_Building {
  std::string CellPos;
  std::string BuildingCid;
  std::string CollectBuildingBehaviour;
  int Multiple = 1;
  std::string ConsumeItem;

  void Fields(auto& visit) {
    visit("CellPos", CellPos);
    visit("BuildingCid", BuildingCid);
    visit("CollectBuildingBehaviour", CollectBuildingBehaviour);
    visit("Multiple", Multiple);
    visit("ConsumeItem", ConsumeItem);
  }
};

}  // namespace thornvale
