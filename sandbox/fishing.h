#pragma once

#include "protos/ranking.h"
#include "sandbox/server/player.h"

namespace sandbox {

// The largest of a fish caught by the player and by the robots, largest first.
void FishSizeBoard(Player& player, int fishId, protos::GetGroupPerson_S& reply);

}  // namespace sandbox
