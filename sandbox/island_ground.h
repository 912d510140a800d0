#pragma once

#include <cstdint>

#include "protos/map_records.h"
#include "sandbox/server/player.h"
#include "tables/Map.h"

namespace sandbox {

// One cell of an island's text map as the client draws it, for the owner of that island.
Ref<protos::Tile> GroundCell(Player& player, const thornvale::Map_Tile& cell, int64_t owner);

}  // namespace sandbox
