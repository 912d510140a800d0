#pragma once

#include "sandbox/server/player.h"

// The islands beyond home: where the player has landed, which the other features ask about.
namespace sandbox {

// Whether the player has been on that island; home counts from the start.
bool HasLanded(Player& player, int island);

}  // namespace sandbox
