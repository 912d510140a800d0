#pragma once

#include "sandbox/rules/building_records.h"
#include "sandbox/server/player.h"

// The ground of the islands, for the features that put things on it.
namespace sandbox {

// Whether the cell lies in a region of the island that the player has opened.
bool IsOpenGround(Player& player, int island, int x, int y);
// Whether a building of the island on show stands on the cell.
bool IsBuiltOn(Player& player, int x, int y);
// Whether the building's footprint takes in the cell.
bool Covers(Player& player, const Building& building, int x, int y);

}  // namespace sandbox
