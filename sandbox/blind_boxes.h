#pragma once

#include <map>
#include <vector>

#include "protos/offer_records.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/player.h"

namespace sandbox {

// What the player bought of the blind boxes, and the hero offers of the cycle shop.
struct BlindBoxes {
  static constexpr char kName[] = "blind_boxes";
  std::map<int, int> bought;  // By gift id.
  std::vector<Ref<protos::TriggerCycleShopBean>> heroes;

  void Fields(auto& visit) {
    visit("bought", bought);
    visit("heroes", heroes);
  }
};

// One draw of the box's pool, each entry as likely as the others; none for an unknown box.
Assets DrawBlindBox(Player& player, int boxId);

}  // namespace sandbox
