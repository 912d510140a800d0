#pragma once

#include <algorithm>
#include <functional>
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

// A row of a ranking list.
template <class Bean>
Ref<Bean> Entry(int64_t userId, const std::string& name, int level, int icon, int frame,
                int score) {
  const auto entry = MakeRef<Bean>();
  entry->userId = userId;
  entry->userName = name;
  entry->level = level;
  entry->userHeadPhoto = icon;
  entry->userHeadFrame = frame;
  entry->totalNumber = score;
  return entry;
}

// Best first, numbered from 1.
template <class Bean>
void RankByTotal(std::vector<Ref<Bean>>& board) {
  std::ranges::stable_sort(board, std::greater{},
                           [](const auto& entry) { return entry->totalNumber; });
  for (size_t place = 0; place < board.size(); ++place)
    board[place]->ranking = static_cast<int>(place + 1);
}

// Journeys about other things meet no ranking season until they open the schedule's.
void HoldRankingSeasons(Player& player);
void OpenRankingSeasons(Player& player);

// Whether a type is one of the rankings that run beside the seasons, a day of their own.
bool IsChampionDay(int type);
// Whether a champion type's leaderboard is one of the ranking days'.
bool IsRankingDayType(Player& player, int type);
// The total list of a ranking day's type, robots included, ranked by points.
std::vector<Ref<protos::RankingBean>> RankingDayBoard(Player& player, int type);

}  // namespace sandbox
