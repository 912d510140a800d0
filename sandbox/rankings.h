#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "protos/activity_records.h"
#include "protos/ranking.h"
#include "sandbox/server/player.h"

namespace sandbox {

// The player's ranking seasons: the points of each ranking day, kept by the day's batch number,
// the score at which its milestones were last paid, and the rank rewards claimed.
struct Rankings {
  static constexpr char kName[] = "rankings";
  std::map<int, int> scores;
  std::map<int, int> paidUpTo;
  std::set<int> claimed;

  void Fields(auto& visit) {
    visit("scores", scores);
    visit("paidUpTo", paidUpTo);
    visit("claimed", claimed);
  }
};

// Journeys about other things meet no ranking season until they open the schedule's.
void HoldRankingSeasons(Player& player);
void OpenRankingSeasons(Player& player);

// Whether a champion type's leaderboard is one of the ranking days'.
bool IsRankingDayType(Player& player, int type);
// The total list of a ranking day's type, robots included, ranked by points.
std::vector<Ref<protos::RankingBean>> RankingDayBoard(Player& player, int type);

}  // namespace sandbox
