#pragma once

#include "sandbox/rules/assets.h"
#include "sandbox/server/player.h"

namespace sandbox {

// What a price of that many diamonds comes to while the player holds a diamond discount.
int DiscountedDiamonds(Player& player, int amount);
// A price as the client shows it: diamonds and energy after the running discount of their kind,
// anything else as it stands.
Asset DiscountedPrice(Player& player, Asset price);
// A cost of several entries as the client shows it, each entry after its own discount.
Assets DiscountedPrice(Player& player, Assets prices);
// A cost as a client shows it that discounts its diamonds alone.
Assets WithDiscountedDiamonds(Player& player, Assets prices);

}  // namespace sandbox
