#pragma once

#include <string>

#include "sandbox/server/player.h"

namespace sandbox {

// Adds to a lifetime tally, such as "Plant", "Feed", "Make", "Order" or "ShipOrder".
void CountHistory(Player& player, const std::string& key, int amount = 1);
int HistoryCount(Player& player, const std::string& key);

}  // namespace sandbox
