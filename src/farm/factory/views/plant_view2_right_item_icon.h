#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "ui/base_item.h"
#include "util/sprite_loading.h"

namespace thornvale {

// The picture that follows the finger while a seed or a recipe is dragged.
class PlantView2RightItemIcon : public BaseItem {
 public:
  static constexpr char kTemplate[] = "Prefab/UI/Plant/PlantView2RightItemIcon";

  void SetIcon(const std::string& sprite) { LoadSprite(Find<Image>("ImageIcon"), sprite); }

  Payload Data;  // The dragged row.
};

}  // namespace thornvale
