/*
 * Reads reward texts from the account level rows and adds up what a rise through several levels
 * grants.
 */
#include "player/level_rewards.h"

#include <algorithm>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/AccountLevelUp.h"

namespace thornvale {

std::vector<std::pair<int, int>> LevelRewards::GetRewardDataPiece(const std::string& text) {
  std::vector<std::pair<int, int>> pieces;
  if (text.empty()) return pieces;
  for (const std::string& piece : Split(text, '|')) {
    const std::vector<std::string> parts = Split(piece, '_');
    // "7_3|9" gives (7, 3) and (9, 1). A piece with more than two fields also gets count 1.
    pieces.emplace_back(ParseInt(parts[0]), parts.size() == 2 ? ParseInt(parts[1]) : 1);
  }
  return pieces;
}

std::vector<std::pair<int, int>> LevelRewards::RewardsOfRise(int fromLevel, int level,
                                                             bool currencies) {
  std::vector<std::pair<int, int>> sums;
  // From 3 to 5 this visits 4 and 5. Here a fromLevel of 0 starts at level 1, unlike the 0 in
  // LevelUpArgs.
  for (int passed = std::max(fromLevel + 1, 1); passed <= level; ++passed) {
    const auto row = AccountLevelUp_Data::Get(passed);
    if (!row) continue;
    for (const auto& [id, count] :
         GetRewardDataPiece(currencies ? row->RewardCurrencies : row->RewardItem)) {
      const auto sum = std::ranges::find(sums, id, &std::pair<int, int>::first);
      if (sum == sums.end()) {
        sums.emplace_back(id, count);
      } else {
        sum->second += count;
      }
    }
  }
  return sums;
}

}  // namespace thornvale
