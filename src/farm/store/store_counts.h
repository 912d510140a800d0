#pragma once

#include <optional>
#include <string>

#include "util/assets_entry.h"

namespace thornvale {

struct FarmStore_Level;

// How many of a store item the player has: of the building, and of the building that it is
// repaired from. `simulation` counts the buildings on the map that are still to be found.
int OwnedOfStoreItem(int cid, bool simulation, bool followSecondRepair = false);
// Whether some building of that kind is still to be found on the map.
bool HasSimulationBuilding(int cid);
// The price when `owned` are held: the entry at that place, or the last one.
std::optional<AssetsEntry> StorePrice(const FarmStore_Level& row, int owned);
// The place of that price in the list.
int StorePriceIndex(const FarmStore_Level& row, int owned);
int PlayerLevel();

}  // namespace thornvale
