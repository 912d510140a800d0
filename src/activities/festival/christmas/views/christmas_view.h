#pragma once

#include <string>

#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

class ChristmasCars;
class ChristmasDataModule;

enum class ChristmasCardState { CurState = 0, CompleteState = 1, NextState = 2 };

// The inner templates of a Christmas window, by the names its group row gives. A parent keeps the
// copy it holds when that copy bears the name.
Handle<Node> LoadChristmasPrefab(BaseUIView& view, Handle<Node> parent,
                                 const std::string& prefabName);
// Hides the tips panel of a Christmas window, and makes its close button hide it again.
Handle<Node> BindChristmasTips(BaseUIView& view, Handle<Node> tips);
// Closes a window opened before the record came, and opens it again once the record is there.
bool ReopenWithRecord(BaseUIView& view, const std::string& key);
// Any change of the Christmas activity's phase closes its windows.
void CloseChristmasViews();
// Counts the Christmas activity's phase down on the text.
void ShowChristmasCountdown(Handle<Node> text);

// A stage card of the Christmas window, in the look of the stage to raise, of a coming stage or of
// a stage done; the last stage has looks of its own.
class ChristmasView_CardItem : public BaseItem {
 public:
  void Fields(auto& visit) {
    visit("root", root);
    visit("normalType", normalType);
    visit("normalCard1", normalCard1);
    visit("normalCard2", normalCard2);
    visit("normalCard3", normalCard3);
    visit("specialType", specialType);
    visit("specialCard1", specialCard1);
    visit("specialCard2", specialCard2);
    visit("specialCard3", specialCard3);
  }

  void SetData(Ref<FestivalActivity_RewardGroups> rewarddata, ChristmasCardState cardState,
               bool islast);
  void SetIndex(int index) { Index = index; }

  Handle<Node> root, normalType, normalCard1, normalCard2, normalCard3;
  Handle<Node> specialType, specialCard1, specialCard2, specialCard3;
  Ref<FestivalActivity_RewardGroups> rewarddata;
  ChristmasCardState cardState = ChristmasCardState::NextState;
  bool isfree = false;
  int Index = 0;
  AssetsEntry consumeasset;
  int buildingid = 0;

 private:
  void ShowLook(Handle<Node> type, Handle<Node> card);
  void NormalCurState();
  void NormalNextState();
  void NormalCompleteState();
  void SpecialCurState(bool iscomplete);
  void SpecialNextState();
  void SpecialCompleteState();
  void FillCurrent(Handle<Node> card, const std::string& rewardRoot);
  void SetIconAndTile(Handle<Node> icon, Handle<Node> name);
  void setbuildPrefab(Handle<Node> buildingicon, bool iscomplete);
  void buyButtonHandler();
  void skipButtonHandler();
  void openrewardBtnHandler();
};

// The Christmas window: the stages as cards, the current one with its cost and buy button, and the
// train that grows a car per stage reached.
class ChristmasView : public BasePopup {
 public:
  void handleEvent(const EventObject& event) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  // The back key closes the rules over the window first, as their own close does.
  void OnEscape() override;

 private:
  Handle<ChristmasView_CardItem> Slot(int index) const;
  bool SetItemData(Handle<ChristmasView_CardItem> cardItem,
                   const Ref<FestivalActivity_RewardGroups>& cardData, bool isLast);
  void RefreshBottomBtn();
  void UpdateGiftBoxItem(int sindex, int eindex);
  void UpdateAllStage();
  void RefreshCollect();
  void RedrawCards(int from);
  void OnUpOne();

  Ref<ChristmasDataModule> dataModule;
  Handle<Node> giftBoxView;
  Handle<engine::Button> openRewardBtn;
  Handle<ChristmasView_CardItem> curStageItem;
  Handle<ChristmasCars> _cars;
  Handle<Node> _tipsGo;
};

// The plain tips window of the Christmas activity.
class ChristmasTipView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}
};

}  // namespace thornvale
