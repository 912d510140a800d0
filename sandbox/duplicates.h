// The time-limited duplicates' rankings, which the ranking routes answer, and their finish
// rewards, which the islands' claim route pays.
#pragma once

#include <vector>

#include "protos/activity.h"
#include "protos/duplicate.h"
#include "protos/ranking.h"
#include "sandbox/server/player.h"

namespace sandbox {

// Whether a ranking type is the duplicates'.
bool IsDuplicateRanking(int type);
// The group of the running duplicate, the player among its robots.
void DuplicateGroup(Player& player, int instanceId, protos::GetGroupPerson_S& reply);
// Its final list.
std::vector<Ref<protos::RankingBean>> DuplicateBoard(Player& player, int instanceId);
// Pays, once a run, the finish reward of each map of the duplicate whose finishing task is done,
// and tells which maps have been paid.
void SendDuplicateFinishReward(Player& player, int duplicateId, protos::TrySendReward_S& reply);
// The run of the duplicate whose main map is `instanceId`, while it runs or a bought extension
// carries it on; nothing otherwise.
Ref<protos::ActivityInfo> DuplicateRunOf(Player& player, int instanceId);

}  // namespace sandbox
