#pragma once

#include "protos/fwd.h"
#include "ui/base_item.h"
#include "util/assets_entry.h"

namespace thornvale {

class IActivityCalender;

// The details of one calendar activity beside its row: its title, times and rewards, and the way
// into it while it runs.
class ActivityCalendarTips : public BaseItem {
 public:
  void SetData(Ref<IActivityCalender> ac, int index, Handle<Node> trans);
  void ShowRewadTips(const AssetsEntry& assets, Handle<Node> trans);
  void HideRewardTips();
  void Hide();

 protected:
  void OnDisable() override { HideRewardTips(); }

 private:
  void FindParts();
  Handle<Node> RewardTip() const;
  void ShowTimes();
  void ShowRewards();
  // True when it shows why the activity cannot be entered.
  bool ShowWhyClosed();
  void Place();
  void Jump();

  Ref<IActivityCalender> _activityCalenderModule;
  int _index = 0;
  Ref<protos::ActivityInfo> _info;
  Handle<Node> _trans;
  Handle<Node> _curArrow;
  int _tipTimer = 0;
  int _disposeTime = 5;
};

// A reward of the detail panel: a tap names it.
class ActivityCalendarRewardItem : public BaseItem {
 public:
  void SetData(AssetsType assetsType, int id, int count, Handle<ActivityCalendarTips> tips);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTap();

  Handle<ActivityCalendarTips> _tips;
  AssetsEntry _asset;
};

}  // namespace thornvale
