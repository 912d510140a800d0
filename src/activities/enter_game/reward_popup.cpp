/*
 * Opens the reward view at once, or queues the reward while the ranking's view is open.
 */
#include "activities/enter_game/reward_popup.h"

#include "core/game.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {
constexpr char kRankReward[] = "ShowRankRewardView";
constexpr char kRewardView[] = "RewardView";
}  // namespace

void RewardPopupImpl::InsertReward(RewardModule reward) {
  if (Game::UI()->IsOpened(kRankReward)) {
    _waiting.push_back(std::move(reward));
    return;
  }
  OpenView(kRewardView, std::move(reward));
}

// Opens one reward a call, in the order they came; the others wait for further calls.
void RewardPopupImpl::PopupRewardView() {
  if (_waiting.empty()) return;
  RewardModule reward = std::move(_waiting.front());
  _waiting.pop_front();
  OpenView(kRewardView, std::move(reward));
}

}  // namespace thornvale
