#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sandbox/rules/building_records.h"
#include "sandbox/server/player.h"
#include "tables/Map.h"

// The ground of the islands, for the features that put things on it.
namespace sandbox {

// Whether the cell lies in a region of the island that the player has opened.
bool IsOpenGround(Player& player, int island, int x, int y);
// Whether a building of the island on show stands on the cell.
bool IsBuiltOn(Player& player, int x, int y);
// The cells of bare grass on the island's map, where a plant or a thing may be put down.
std::vector<const thornvale::Map_Tile*> GrassCells(Player& player, int island);
// How many cells a building of kind `cid` spans along x and along y, its rows and columns trading
// places when it is turned; a kind with no ground row spans one cell.
std::pair<int, int> SpanOf(Player& player, int cid, bool turned);
// Whether the building's footprint takes in the cell.
bool Covers(Player& player, const Building& building, int x, int y);
// Refuses a building of kind `cid` set down with its first cell at `x`, `y` where the client would
// not let it stand: on a cell that no opened region takes in, or under water.
void RequireGroundToBuildOn(Player& player, int cid, int x, int y, bool turned);
// The same, and on a cell that a building on the island, other than `sid`, stands on.
void RequireFreeGroundToBuildOn(Player& player, int cid, int x, int y, bool turned,
                                const std::string& sid = {});
// Whether a building of kind `cid` may stand there, where the one above would let it.
bool IsFreeGroundToBuildOn(Player& player, int cid, int x, int y, bool turned);

}  // namespace sandbox
