#pragma once

#include <deque>

#include "core/system_data_module.h"
#include "ui/common/rewards/reward_module.h"

namespace thornvale {

// Reward popups that must wait while the ranking's reward view is open.
class IRewardPopupModule {
 public:
  virtual ~IRewardPopupModule() = default;
  // Shows the reward at once, or once the ranking's reward view has closed.
  virtual void InsertReward(RewardModule reward) = 0;
  // Shows the oldest reward that waits; the ranking's reward view calls it when it closes.
  virtual void PopupRewardView() = 0;
};

class RewardPopupImpl : public SystemDataModule, public IRewardPopupModule {
 public:
  void InsertReward(RewardModule reward) override;
  void PopupRewardView() override;

  void SetUp() override { _waiting.clear(); }
  void ClearAllData(bool) override { _waiting.clear(); }
  void ShutDown() override { _waiting.clear(); }

 private:
  std::deque<RewardModule> _waiting;
};

}  // namespace thornvale
