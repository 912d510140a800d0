#pragma once

#include <vector>

#include "protos/ranking.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/player.h"

namespace sandbox {

// The score grows with the prosperity of what the player comes to own: a building put up on the
// home island, a skin bought.
void RaiseScore(Player& player, const Assets& owned);

// The prosperity leaderboard: the player and the neighbours, by score.
std::vector<Ref<protos::RankingBean>> ProsperityBoard(Player& player);

}  // namespace sandbox
