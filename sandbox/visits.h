#pragma once

#include <optional>
#include <vector>

#include "protos/ranking.h"
#include "sandbox/server/player.h"

namespace sandbox {

// The NPCs and sample players who live beside the player, as rows of a leaderboard, each scored
// by `score` from its place among them (0 the first).
std::vector<Ref<protos::RankingBean>> Neighbours(Player& player, int (*score)(int place));

// A leaderboard of the neighbours and, when it has a score, the player, ranked by score.
std::vector<Ref<protos::RankingBean>> BoardWithNeighbours(Player& player, int (*score)(int place),
                                                          std::optional<int> ownScore);

// For journeys about a board of the player's own: the neighbours stay off every board.
void KeepNeighboursOffTheBoards(Player& player);

}  // namespace sandbox
