#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

struct LevelUpArgs {
  int level = 0;
  int addedVigor = 0;
  // The level that the rise started from; 0 for the level just below.
  int fromLevel = 0;
};

// Celebrates a new account level, whose rewards the server has granted already.
class AccountLevelUpView : public BaseDialog {
 public:
  // "id_count|id"; a count that is left out is 1.
  static std::vector<std::pair<int, int>> GetRewardDataPiece(const std::string& text);
  // What a rise past several levels at once grants: the rewards of each level above `fromLevel` up
  // to `level`, summed by key in the order they first come.
  static std::vector<std::pair<int, int>> RewardsOfRise(int fromLevel, int level, bool currencies);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> PlayEntrance();
  void UnlockInput();
  void Collect();
  Task<> FlyRewards();

  int _level = 0;
  int _fromLevel = 0;
  bool _locksInput = false;
  std::vector<AssetsEntry> _rewards;
  std::vector<Handle<Node>> rewardList;  // Their cells.
};

}  // namespace thornvale
