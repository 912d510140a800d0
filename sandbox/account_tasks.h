#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "sandbox/server/player.h"

namespace sandbox {

// The player's account task board: counts of its tasks, what was claimed, and the score.
struct AccountBoard {
  static constexpr char kName[] = "account_tasks";
  // The instant of the first login, in milliseconds; 0 before it.
  int64_t from = 0;
  std::map<int, int> amounts;
  std::set<int> claimedGrids, claimedBoxes;
  int score = 0;

  void Fields(auto& visit) {
    visit("from", from);
    visit("amounts", amounts);
    visit("claimedGrids", claimedGrids);
    visit("claimedBoxes", claimedBoxes);
    visit("score", score);
  }
};

}  // namespace sandbox
