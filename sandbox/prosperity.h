#pragma once

#include <vector>

#include "protos/ranking.h"
#include "sandbox/server/player.h"

namespace sandbox {

// The prosperity leaderboard: the player and the neighbours, by score.
std::vector<Ref<protos::RankingBean>> ProsperityBoard(Player& player);

}  // namespace sandbox
