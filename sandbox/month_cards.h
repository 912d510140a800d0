#pragma once

#include "sandbox/server/player.h"

// The privilege cards that a player has bought, by their kind of `MonthlyPass_Data`.
namespace sandbox {

// Whether a card of the kind has days left now.
bool CardRuns(Player& player, int type);

}  // namespace sandbox
