#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/widgets/image.h"
#include "ui/base_item.h"
#include "util/sprite_loading.h"

namespace thornvale {

// The picture that follows the finger while a seed or a recipe is dragged.
class PlantView2RightItemIcon : public BaseItem {
 public:
  static constexpr char kTemplate[] = "Prefab/UI/Plant/PlantView2RightItemIcon";

  void SetIcon(const std::string& sprite) { LoadSprite(Find<Image>("ImageIcon"), sprite); }
  // Whether the picture bobs.
  bool IsAnimation() const {
    const auto animator = GetNode()->GetInChildren<Animator>();
    return animator && animator->Enabled();
  }
  void SetAnimation(bool on) {
    if (const auto animator = GetNode()->GetInChildren<Animator>()) animator->SetEnabled(on);
  }

  Payload Data;  // The dragged row.
};

}  // namespace thornvale
