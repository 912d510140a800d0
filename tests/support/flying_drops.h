#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "tests/support/journey_player.h"
#include "tests/support/screen_search.h"
#include "ui/common/drops/hud_drop_view.h"
#include "ui/ui_service.h"

namespace thornvale {

// The pictures of what flies to the top bar now, one an icon on its way ("coin", "energy", ...).
inline std::vector<std::string> FlyingDrops() {
  std::vector<std::string> pictures;
  for (const Handle<Node>& icon : screen_search::FindAll("HudDropView/Icon")) {
    const Handle<Image> image = icon->Get<Image>();
    if (image && image->sprite) pictures.push_back(image->sprite->name);
  }
  return pictures;
}

// Waits until an icon of each of `pictures` has been seen on its way to the top bar.
inline void WaitForFlying(JourneyPlayer& player, std::vector<std::string> pictures,
                          double limit = 6) {
  player.WaitUntil(
      "what flies to the top bar",
      [&] {
        for (const std::string& flying : FlyingDrops()) std::erase(pictures, flying);
        return pictures.empty();
      },
      limit);
}

// What the warehouse number on the way reads, shown or not (it goes with its button under a
// window's shade); empty while nothing flies.
inline std::string WarehouseNumber() {
  const auto drops = FindOpenView<HudDropView>();
  const auto label = drops ? drops->Find<Text>("InventoryRoot/Num") : Handle<Text>();
  return label ? label->GetText() : std::string();
}

}  // namespace thornvale
