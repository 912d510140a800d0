#pragma once

#include <deque>
#include <string>

#include "protos/fwd.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

class FestivalActivityItem;
class FestivalActivityRewardBar;

// A festival building's popup: a card per stage, the one being raised larger among them, the strip
// of stage rewards, the festival's time and rules, its first gift pack, and the shows of a stage
// raised, a stage reward's chest and the final reward.
class FestivalActivityView : public BasePopup {
 public:
  static constexpr Vec2 itemSize1{280, 396};
  static constexpr Vec2 itemSize2{470, 396};
  static constexpr Vec2 itemRootPos1{-166, 143};
  static constexpr float itemRootSpace1 = 15;
  static constexpr Vec2 itemRootPos2{-110, 143};
  static constexpr float itemRootSpace2 = -35;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  // The back key closes the rules over the window first, as their own close does.
  void OnEscape() override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  // A stage reward's chest on its way: its row and the strip's cell it rises from.
  struct FlyData {
    Ref<FestivalActivity_StageReward_Stage> bean;
    Handle<Node> item;
  };

  Handle<Node> Deep(std::string_view name) const;
  Handle<Node> LoadPrefab(Handle<Node> parent, const std::string& name);
  void LoadTemplates();
  void BuildCards();
  void ShowBonusGift();
  void ShowRulesOnFirstOpening();
  void SetCurItem(Handle<FestivalActivityItem> card);
  void ArrangeRow(bool withCurrent);
  bool StageHasPassed() const;
  void LevelUp();
  void LevelUpLast();
  void LevelUpNext();
  void GrowCards(Handle<FestivalActivityItem> shrinking, Handle<FestivalActivityItem> growing,
                 float seconds, bool withCurrent);
  void LevelUp2();
  void OnStageReward(const EventObject& event);
  void PopupReward(const Ref<FestivalActivity_StageReward_Stage>& row, Handle<Node> slot);
  void BindChest();
  void OpenReward(const FlyData& flyData);
  void DropReward();
  void NextChest();
  void PlayFinalReward();

  Ref<protos::QingRenJieDataBean> mQingRenJieDataBean;
  Ref<FestivalActivity_Config_Stage> mFestivalActivity_Config_Stage;
  Handle<Node> itemRoot;
  Handle<Node> curRoot;
  Handle<Node> _stageGo;
  Handle<Node> _tipsGo;
  Handle<Node> _spineGo;
  Handle<FestivalActivityRewardBar> _rewardBar;
  Handle<FestivalActivityItem> curItem;
  bool _levelUpRunning = false;
  // The stages that the cards show done.
  int _shownDone = 0;
  std::deque<FlyData> _rewardQueue;
  std::optional<FlyData> _flyData;
  Handle<Node> _flyGo;
  Handle<Node> _flyRoot;
  Handle<Image> _flyImg;
  Handle<Image> _flyBg;
};

// The festival's rules on their own.
class FestivalActivityTips : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}
};

}  // namespace thornvale
