#pragma once

#include "protos/building.h"
#include "protos/map_tools.h"
#include "sandbox/server/player.h"

namespace sandbox {

// A developer's swap of one building kind for another across the island, which names the island
// where a player's own replacement names a building. False for any other request.
bool SwapBuildingsForDeveloper(Player& player, const protos::ReplaceOrnamentBuilding_C& request,
                               protos::ReplaceOrnamentBuilding_S& reply);

// The region rules that a developer saved for the map version of an island, which come back with
// the login and with each switch to an island of that version; nothing for another player, or
// when none are saved.
Ref<protos::SaveInitRegion_S> SavedRegionRules(Player& player, int island);

}  // namespace sandbox
