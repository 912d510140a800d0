#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

class BuildingModel;

// The skin that an upgrade gave, for the popup that shows it.
struct BuildSkinPopUpData : RefCounted {
  int id = 0;
  int num = 0;
  std::string sid;
  bool isBtn = false;  // Fly the picture to the main build button at collect.
  int cid = 0;
  int updateId = 0;  // The upgrade row that gave it.
  int level = 0;
  Ref<BuildingModel> modelData;
};

}  // namespace thornvale
