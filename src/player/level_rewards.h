#pragma once

#include <string>
#include <utility>
#include <vector>

namespace thornvale {

// What the level-up dialog is opened with.
struct LevelUpArgs {
  int level = 0;
  int addedVigor = 0;
  // The level that the rise started from; 0 for the level just below.
  int fromLevel = 0;
};

// The rewards of the account's levels, by the rows of AccountLevelUp_Data.
class LevelRewards {
 public:
  // "id_count|id"; a count that is left out is 1.
  static std::vector<std::pair<int, int>> GetRewardDataPiece(const std::string& text);
  // What a rise past several levels at once grants: the rewards of each level above `fromLevel` up
  // to `level`, summed by key in the order they first come.
  static std::vector<std::pair<int, int>> RewardsOfRise(int fromLevel, int level, bool currencies);
};

}  // namespace thornvale
