#pragma once

#include <vector>

#include "engine/anim/animator.h"

#include "tasks/era/views/era_cells.h"
#include "tasks/era/views/era_tips.h"
#include "ui/layer_bases.h"

namespace thornvale {

class IEraUpgradeModule;

// The cottage's panel: the current era, what the next one brings, the era's tasks and the upgrade.
class EraUpgradeView : public BasePopup, public IEraUnlockTips {
 public:
  // This panel keeps its tip panels hidden: the cells' click tips say the same.
  void ShowUnlockTips() override {}
  void ShowUpgradeTips() override {}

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
  bool GuidedUpgrade() const;
  void OnUpgradeClick();
  void HideTips();

  Ref<IEraUpgradeModule> _eraUpgradeModule;
  Handle<Node> _titleRoot;
  Handle<Text> _titleTxt;
  Handle<Node> _titleTipsBtn;
  Handle<Node> _rewardRoot;
  Handle<Button> _upgradeBtn;
  Handle<Animator> _upgradeBtnAni;
  Handle<Node> mHand;
  std::vector<EraUnlockItem> _eraUnlockItems;
  std::vector<EraRewardItem> _eraRewardItems;
  std::vector<EraTaskItem> _eraTaskItems;
  Handle<EraTitleTips> _titleTips;
  Handle<EraUnlockTips> _unlockTips;
  Handle<EraUpgradeTips> _upgradeTips;
  Ref<AgeLevelUp_Data> _eraData;
  bool _upgradable = false;
  double _lastTime = -1;
  static constexpr double upgradeInterval = 0.5;
};

// The short framing of an upgrade of the cottage as it begins: the camera comes close to it, the
// era's icon plays, and then a tap anywhere closes it.
class EraUpgrade : public BasePopup {
 public:
  static constexpr int kCottage = 800101;
  static constexpr float kZoomCloser = 1.5f;
  static constexpr float kGlideSeconds = 0.5f;
  // The camera stands this far from the cottage, which then shows below the icon. On this island's
  // smaller cells ten of each would leave the cottage under the HUD.
  static constexpr Vec3i kFramingOffset{4, 4, 0};

  bool OnBgClick() override { return false; }

 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void FrameCottage();

  Ref<AgeLevelUp_Data> _eraData;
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
