#pragma once

#include "sandbox/server/player.h"

// The farm characters that stand on a new island.
namespace sandbox {

// Gives the player the elves and the animal of a new island that it lacks, and tells the client.
void GiveStartingFarmCharacters(Player& player);
// Takes them away again, for journeys that want the island to themselves.
void SendFarmCharactersAway(Player& player);

}  // namespace sandbox
