#pragma once

#include <string>
#include <vector>

namespace thornvale {

// Something that a level opens, as the level-up popup and the level panel show it.
struct NewItemData {
  std::string icon;
  bool isNew = false;
  std::string title;
  std::string desc;
  int BuildingId = 0;
  int BuildUpLev = 0;
};

// What `level` opens: no level lists any.
inline std::vector<NewItemData> GetAllNewFeatureDates(int /*level*/) { return {}; }

}  // namespace thornvale
