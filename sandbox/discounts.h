#pragma once

#include "sandbox/server/player.h"

namespace sandbox {

// What a price of that many diamonds comes to while the player holds a diamond discount.
int DiscountedDiamonds(Player& player, int amount);

}  // namespace sandbox
