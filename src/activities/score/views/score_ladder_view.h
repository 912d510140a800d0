#pragma once

#include <string>
#include <vector>

#include "activities/operating/operating_center.h"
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

class ScoreLadderDataModule;

// A cell of the box preview.
class ElfTempleRewardItem : public BaseItem {
 public:
  void SetData(AssetsType assetsType, int id, int count);
};

// A cell of the task panel: how score is earned, with a jump to the islands' instances.
class ElfTempleTaskItem : public BaseItem {
 public:
  void SetData(const Ref<ElvesSanctuary_Term>& task);
  void JumpBtnDun();
};

// The window of a score ladder: the shown level's slider, the next level's reward, the grand
// reward at the end, the countdown and the task panel. Opened with new score, it plays the
// levels passed one by one, claims them and shows what they paid.
class ScoreLadderView : public BaseToast, public IOperatingCenterSubview {
 public:
  bool OnBgClick() override { return false; }
  bool OnCloseBtn(Callback<> onClose) override;
  bool IsBusying() const override { return _isSliderTweenPlay; }

  // The place and size of the next reward's picture: a plain reward, or a box.
  struct IconPlace {
    Vec2 position;
    float size = 0;
  };

 protected:
  struct LevelValue {
    int level = 0;
    int inside = 0;
    int size = 0;
  };

  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void subscribeEvents(EventSystem& events) override;
  void onClose() override;

  virtual Ref<ScoreLadderDataModule> Module() const = 0;
  // The pet sanctuary claims first and plays once the reply has come.
  virtual void StartProgress(LevelValue shown, LevelValue target);
  virtual void OnClaimReply(const EventObject& event);
  virtual void OnRewardButton();
  virtual void OnSureButton();
  // At opening, once the grand reward is back in its slot and before anything is drawn.
  virtual void AfterSlotReset() {}
  // After the shown reward is drawn.
  virtual void AfterShowReward(const AssetsEntry&) {}
  virtual void HideFrames();
  virtual void AfterFrame(const std::string&) {}
  // After the paid rewards' flight.
  virtual void OpenPaid(const std::vector<RewardTemplate>& rewards, bool withBlindBox);
  // Where the grand reward rests once the last level shows.
  virtual Vec3 GrandRewardCorner() const;
  virtual void PlaceGrandRewardInCorner();
  // Whether the grand reward glides to its corner or is simply left where it stands.
  virtual bool GlidesToCorner() const { return true; }
  virtual IconPlace RewardIconPlace(bool box) const;
  // The passed levels had no rows to pay from.
  virtual void NothingGathered() {}

  LevelValue GetCfgValue(int exp) const;
  void GetAllRewradByGroupID();
  void RefreshSlider();
  void DrawShownState();
  void RefreshShowReward(const Ref<ElvesSanctuary_Data>& cfgReward);
  void TimeRefresh();
  Task<> PlaySliderTween(LevelValue shown, LevelValue target);
  void ShowGetRewardView();
  void ShowPaid(std::vector<RewardTemplate> rewards, bool withBlindBox);
  void HideRewardPreview();
  void ToggleTaskView();
  void RebuildTasks();
  void HideTaskView();
  void MoveGrandRewardToCorner();
  bool GrandRewardLeftSlot() const;
  void CloseBySure();
  static AssetsEntry RewardOf(const ElvesSanctuary_Data& row);

  Ref<ScoreLadderDataModule> _module;
  OrderedMap<int, Ref<ElvesSanctuary_Data>> _curAllRewardDic;
  Ref<ElvesSanctuary_Data> _lastCfgReward, _oldCfgReward, _newCfgReward;
  Ref<ElvesSanctuary_Config> configCfg;
  int _oldLv = 0;
  int _newLv = 0;
  int _newExp = 0;
  bool _isSliderTweenPlay = false;
  bool _isWaitShowRewardView = false;
  OrderedMap<int, AssetsEntry> _rewardDic;
  std::vector<Handle<Node>> _taskList, _rewardItemList;
  int _showTaskTimerID = 0;
  Ref<Tween> opentaskviewTween;
  Callback<> _onClose;
  Handle<Slider> _expSlider;
  Handle<Node> _finalRewardObj, _finalRewardBG, _smallRewardObj;
};

// The spirit temple's window.
class ElfTempleView : public ScoreLadderView {
 protected:
  Ref<ScoreLadderDataModule> Module() const override;
};

}  // namespace thornvale
