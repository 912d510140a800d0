#pragma once

#include <string>
#include <vector>

namespace thornvale {

// The player starts to drag a seed, a tool, food or a recipe.
struct AE_Drop {
  std::string drop_id;
  std::string drop_name;
  std::string scene = "Main_主场景";
  std::string drop_type = "1";
  bool drop_isMake = true;

  void Fields(auto& visit) {
    visit("drop_id", drop_id);
    visit("drop_name", drop_name);
    visit("scene", scene);
    visit("drop_type", drop_type);
    visit("drop_isMake", drop_isMake);
  }
};

struct AE_CropAction {
  std::string actionName;
  std::string pos;
  std::string cropId;

  void Fields(auto& visit) {
    visit("actionName", actionName);
    visit("pos", pos);
    visit("cropId", cropId);
  }
};

struct AE_PlantSuccess {
  std::vector<std::string> plantItems;

  void Fields(auto& visit) { visit("plantItems", plantItems); }
};

struct AE_PlantPageNext {
  int page = 0;

  void Fields(auto& visit) { visit("page", page); }
};

// "1001_Wheat", as the records name an item.
std::string IdAndName(int itemId);

}  // namespace thornvale
