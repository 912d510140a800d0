#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "protos/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

struct ActivityDeZa_Config;
struct ActivityDeZa_Data;
struct AssetsEntry;
struct DeZaActivityStateRewardData;
class DeZaActivityModule;

// One task cell of the Deza view: what the task asks, how far it is, what it pays, and a way to
// where it is done.
class DeZaActivityItem : public BaseItem {
 public:
  void SetInfo(const Ref<protos::DezaTaskBean>& bean);

 private:
  void ShowRewards();
  void SetData(Handle<Node> slot, const AssetsEntry& reward);
  void OnJumpClick();
  void OnDingWeiClick();

  Ref<protos::DezaTaskBean> _taskBean;
  Ref<ActivityDeZa_Data> curConfig;
  Ref<ActivityDeZa_Config> activityDeZa_Config;
};

// The Deza activity's popup: its countdowns, the period's progress, a cell per task grid, the
// track of stage rewards that the score reaches, and the mystery box once every grid is done.
class DeZaActivityView : public BasePopup {
 public:
  // The slider's value for a score, between the track's key points.
  static float GetDynamicProgressValue(float currentValue, const std::vector<float>& keyValues,
                                       const std::vector<float>& keyProgress);
  // The spacing of the stage items: fixed from some count on, else spread over the track.
  static float StageSpacing(const std::array<float, 6>& nums, int stageCount);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  bool SetOverallSituationPrefab();
  void SetData();
  void SetGiftData();
  void SetStateRewardData();
  void CreatRewardView();
  void ShowStage(Handle<Node> item, const DeZaActivityStateRewardData& stage, int index);
  void ShowEndReward(const DeZaActivityStateRewardData& stage);
  void OnStageClick(Handle<Node> item, const DeZaActivityStateRewardData& stage);
  void SetProgressPosition(float viewLength);
  Task<> PointAtStage(int binderId);
  bool CoveredAt(Handle<Node> node) const;
  bool HandOnStage() const;
  void SetShenmiRewardData();
  void ReadModule();
  bool Reached(const DeZaActivityStateRewardData& stage) const;
  template <class T = Node>
  Handle<T> InLayout(std::string_view name) const;

  Handle<Node> viewRoot;
  Handle<Node> _layout;
  Ref<protos::ActivityDezaData> dezaData;
  Ref<ActivityDeZa_Config> curActivityDeZa_Config;
  std::array<float, 6> curNums{};
  int _boxTimer = 0;
  // The hand's wait for the stage to show, then its watch while it points there.
  Task<> _stageHand;
};

// The Deza activity's rules.
class DeZaTipsView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}
};

}  // namespace thornvale
