#pragma once

#include <string>
#include <vector>

#include "activities/gifts/grid/activity_grid_data.h"
#include "engine/base/ordered_map.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Slider;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class GridGiftView_GiftItem;
class GridGiftView_RewardItem;

// One grid gift: the window of its steps, the discounted pack at the end of a ladder, the bar of
// boxes that bought steps open, the title and the time left. Alone it is a popup; in the hub, a
// page.
class GridGiftView : public BasePopup {
 public:
  GridGiftView();

  // Whether the grid has a themed layout of its own.
  static bool IsCanLoadOvSit(int key);
  void RefreshGridGiftData(int key, const Ref<GiftGrid_Data>& step);

 protected:
  void InitUI() override;
  Handle<Node> ChangeRootParent() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void BuildContent(int key);
  void LoadOverallSituation(int key);
  void LoadError();
  void RebuildLayout();
  void RefreshSteps();
  void SetData();
  void SetEndTime();
  void FillSteps();
  void ShowDiscountedPack(const Ref<GiftGrid_Data>& step);
  void BuyDiscountedPack();
  void OnDiscountedPackBought(Ref<GiftGrid_Data> step);
  void FillBoxes();
  void RefreshRewardState();
  void SetSlider(bool animate);
  void OnGetGift(const Ref<GiftGrid_Data>& step);
  void AfterStep(std::vector<RewardTemplate> entries, const Ref<GiftGrid_Data>& step);
  void RefreshStepsInPlace();
  void ShowDeferredBoxReward();
  void OnGetReward(int boxId);
  void PlayAdvance();
  void SetIsEffect(bool playing);
  void OnEndTime();
  void OnCloseButton();
  bool IsFarFromEnd(const Ref<GiftGrid_Data>& step) const;
  std::vector<Handle<GridGiftView_GiftItem>> StepCells() const;

  Handle<Node> viewRoot;
  Handle<Button> closeButton;
  Handle<Node> bg;
  Handle<Node> content;
  OrderedMap<std::string, Handle<Node>> viewDic;
  Handle<Text> titletext, timeText;
  Handle<Node> centerRoot;
  Handle<Slider> scoreSlider;
  Handle<Node> rewardParent, rewardRoot, rewardRoot2, arrowRoot;
  Handle<Text> bgText;
  int activityTimerid = 0;
  std::vector<Handle<GridGiftView_RewardItem>> rewardItemList;
  Ref<GiftGrid_Data> lastgiftdata;
  std::vector<float> giftitemXList;
  Ref<engine::Tween> sliderTween, effectSequence;
  bool isplayEffect = false;
  bool isShowGetReward = false;
  int showGetRewardId = 0;
  Ref<ActivityGridData> activityGridData;
  Ref<GiftGrid_ThemeConfig> giftGrid_ThemeConfig;
  std::vector<RewardTemplate> catchtemplateList;
  std::vector<RewardTemplate> catchtemplateList2;
  bool IsOverallSituation = false;
  bool _ownMask = false;
};

}  // namespace thornvale
