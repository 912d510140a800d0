#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/named_enum.h"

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

// A planting drag has ended: how many plots it planted, and where the pointer let go.
struct AE_Crop_FinishedAction {
  std::string ActionName = "种植";
  int cropId = 0;
  int Count = 0;
  std::string CellPos;
  std::string ScreenPosition;

  void Fields(auto& visit) {
    visit("ActionName", ActionName);
    visit("cropId", cropId);
    visit("Count", Count);
    visit("CellPos", CellPos);
    visit("ScreenPosition", ScreenPosition);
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

ENGINE_ENUM(AE_Restaurant_Feed_Type, StartMake = 0, SpeedUp = 1, Eat = 2);

// A food is started, sped up or eaten.
struct AE_Restaurant_Feed {
  std::string Feed_type;
  std::string Feed_Content;

  void Fields(auto& visit) {
    visit("Feed_type", Feed_type);
    visit("Feed_Content", Feed_Content);
  }
};

// A recipe dropped on a factory: taken, or refused for want of a slot.
struct AE_JoinFactory {
  std::string state;
  std::string item_id;

  void Fields(auto& visit) {
    visit("state", state);
    visit("item_id", item_id);
  }
};

// "StartMake_开始制作": the kind's name and its caption.
inline std::string FeedType(AE_Restaurant_Feed_Type type, std::string_view caption) {
  return engine::EnumName(type) + std::string(caption);
}

// "1001_Wheat", as the records name an item.
std::string IdAndName(int itemId);

}  // namespace thornvale
