#pragma once

#include <vector>

#include "activities/operating/operating_center.h"
#include "activities/score/views/score_ladder_view.h"
#include "engine/base/ordered_map.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/layer_bases.h"

namespace engine {
class Slider;
class Tween;
}  // namespace engine

namespace thornvale {

class IElfGiftDataModule;

// A way to earn the elves' gift's score.
class ElfGiftTaskItem : public BaseItem {
 public:
  void SetData(const Ref<ElvesSanctuary_Term>& term);
};

// A reward that a level's box holds, drawn as the spirit temple's are.
class ElfGiftRewardItem : public ElfTempleRewardItem {};

// The elves' gift: its character and banner, the level bar of the score total, the reward of the
// level shown and the grand prize of the last, its time, and panels of how score is earned and of
// what a box holds. Score earned since the last opening plays level by level, tells the server of
// each level passed and then shows what they paid.
class ElfGiftView : public BaseToast, public IOperatingCenterSubview {
 public:
  bool OnBgClick() override { return false; }
  bool OnCloseBtn(Callback<> onClose) override;
  bool IsBusying() const override { return _isSliderTweenPlay; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  // A score total as a level, the score within it and the level's size.
  struct LevelValue {
    int level = 0;
    int inside = 0;
    int size = 0;
  };

  LevelValue Split(int exp) const;
  void BuildGroup();
  void Refresh();
  void RefreshBar();
  Task<> PlayBar(LevelValue from, LevelValue to);
  void ShowRewards();
  void ShowLevelReward(const Ref<ElvesSanctuary_Data>& row);
  void PlaceGrandPrizeInCorner();
  Task<> SendGrandPrizeToCorner();
  Handle<Node> LiftGrandPrize(Keep keep);
  void ToggleTaskPanel();
  void ToggleRewardPanel();
  void HidePanels();
  void OnTouch();
  void OnClose();
  void OnSure();

  std::vector<Handle<ElfGiftTaskItem>> _taskList;
  std::vector<Handle<ElfGiftRewardItem>> _rewardItemList;
  OrderedMap<int, Ref<ElvesSanctuary_Data>> _curAllRewardDic;
  bool _isSliderTweenPlay = false;
  bool _isWaitShowRewardView = false;
  Ref<ElvesSanctuary_Data> _oldCfgReward;
  Ref<ElvesSanctuary_Data> _newCfgReward;
  Ref<ElvesSanctuary_Data> _lastCfgReward;
  int _oldLv = 0;
  int _newLv = 0;
  int _newExp = 0;
  int _showTaskTimerID = 0;
  Ref<ElvesSanctuary_Config> configCfg;
  Ref<engine::Tween> opentaskviewTween;
  Callback<> _onClose;
  Handle<engine::Slider> _expSlider;
};

}  // namespace thornvale
