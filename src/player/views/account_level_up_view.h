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
};

// Celebrates a new account level, whose rewards the server has granted already.
class AccountLevelUpView : public BaseDialog {
 public:
  // "id_count|id"; a count that is left out is 1.
  static std::vector<std::pair<int, int>> GetRewardDataPiece(const std::string& text);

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
  bool _locksInput = false;
  std::vector<AssetsEntry> _rewards;
  std::vector<Handle<Node>> rewardList;  // Their cells.
};

}  // namespace thornvale
