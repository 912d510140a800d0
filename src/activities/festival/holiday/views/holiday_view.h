#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

class HolidayDataModule;

// One gift cell of the holiday window: the gift with its rewards and countdown, its claim button
// on the current gift, or an empty place.
class HolidayView_GiftItem : public BaseItem {
 public:
  void Fields(auto& visit) {
    visit("dataRoot", dataRoot);
    visit("leftRoot", leftRoot);
    visit("rightRoot", rightRoot);
    visit("bgParent", bgParent);
    visit("rewardParentList", rewardParentList);
    visit("prepareParent", prepareParent);
    visit("freeButton", freeButton);
    visit("tripleParent", tripleParent);
    visit("tileText", tileText);
  }

  void SetData(Ref<HolidayActivity_RewardGroups> rewardsData, int endSecond, bool isfirst);
  void SetFirstNull();
  void SetLastNull();
  void TripleRefresh();
  // Shows the cell's background as the triple purchase stands.
  void ShowBackground(bool tripled);

  Handle<Node> dataRoot, leftRoot, rightRoot, bgParent, prepareParent, tripleParent;
  std::vector<Handle<Node>> rewardParentList;
  Handle<engine::Button> freeButton;
  Handle<engine::Text> tileText;
  Ref<HolidayActivity_RewardGroups> rewardDatas;

 private:
  void ShowRewards();
  void ShowEmpty(Handle<Node> look);
  void freeButtonHandler();

  int timerid = 0;
  bool isHandler = false;
};

// The holiday's window: three gift cells with their countdowns, the claim of the current gift,
// the triple purchase and the tips; after a claim or a lost day the cells shift left.
class HolidayView : public BasePopup {
 public:
  static constexpr int oneDaySecond = 86400;

  bool OnBgClick() override { return !isplayEffect; }
  void handleEvent(const EventObject& event) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Handle<HolidayView_GiftItem> Cell(int index) const;
  void SetBgPrefab();
  void SetGiftData(bool isCreateBg);
  void NotEnoughThree(int timeCount, bool isget, bool iscreateBg);
  void AddBackground(Handle<HolidayView_GiftItem> cell, bool withTriple);
  void showArrow(int valuecount);
  void DeleteGift(const Ref<HolidayActivity_RewardGroups>& getrewaddata);
  void DeleteGiftEffect();
  void FinishShift();
  void tripleButtonHandler();
  void tipsButtonHandler();
  void maskButtonHandler();
  void closeButtonHandler();
  bool Tripled() const;

  Ref<HolidayDataModule> _holidayDataModule;
  Ref<engine::Tween> closeTipTween, tipscaleTween;
  Ref<engine::Sequence> effectSequence;
  bool isplayEffect = false;
  // The local x of the three cell places, as the template sets them.
  float giftitemXList[3] = {};
};

}  // namespace thornvale
