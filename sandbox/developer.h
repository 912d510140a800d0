#pragma once

#include "protos/building.h"
#include "sandbox/server/player.h"

namespace sandbox {

// A developer's swap of one building kind for another across the island, which names the island
// where a player's own replacement names a building. False for any other request.
bool SwapBuildingsForDeveloper(Player& player, const protos::ReplaceOrnamentBuilding_C& request,
                               protos::ReplaceOrnamentBuilding_S& reply);

}  // namespace sandbox
