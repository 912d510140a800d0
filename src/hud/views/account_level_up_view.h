#pragma once

#include <string>
#include <utility>
#include <vector>

#include "player/level_rewards.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

// Celebrates a new account level, whose rewards the server has granted already.
class AccountLevelUpView : public BaseDialog {
 public:
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> PlayEntrance();
  void UnlockInput();
  void Collect();
  Task<> FlyRewards();
  void HoldRewardsOnTheBar();
  void LetTheBarShowRewards();

  int _level = 0;
  int _fromLevel = 0;
  bool _locksInput = false;
  std::vector<AssetsEntry> _rewards;
  std::vector<int> _heldOnTheBar;
  std::vector<Handle<Node>> rewardList;  // Their cells.
};

}  // namespace thornvale
