#pragma once

#include <vector>

#include "tasks/era/views/era_cells.h"
#include "ui/layer_bases.h"

namespace thornvale {

class IEraUpgradeModule;

// The cottage's panel: the current era, what the next one brings, the era's tasks and the upgrade.
class EraUpgradeView : public BasePopup {
 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

  void ShowTitle();
  void ShowUnlocks();
  void ShowRewards();
  // True when a guided task held the tasks after it locked.
  bool ShowTasks();
  void ShowUpgradeButton();
  Task<> PointAtUpgrade();
  void OnUpgradeClick();

  std::vector<EraUnlockItem> _eraUnlockItems;
  std::vector<EraRewardItem> _eraRewardItems;
  std::vector<EraTaskItem> _eraTaskItems;
  Ref<AgeLevelUp_Data> _eraData;
  bool _upgradable = false;
  double _lastTime = -1;
  static constexpr double upgradeInterval = 0.5;
};

// The reward after an era level-up: the new era, what opened, and the rewards, which fly home.
class EraUpgrade2 : public BasePopup {
 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void OnReceive();
  Task<> CloseSoon();

  std::vector<EraUnlockItem2> _eraUnlockItems;
  std::vector<EraRewardItem> _eraRewardItems;
  Ref<AgeLevelUp_Data> _eraData;
  Ref<AgeLevelUp_Data> _nextEraData;
  bool _received = false;
};

}  // namespace thornvale
