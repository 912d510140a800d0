#pragma once

#include "sandbox/server/player.h"

namespace sandbox {

// Makes this player's week of the ad gift one that ended before today, so that none is running.
void EndAdGiftWeek(Player& player);

}  // namespace sandbox
