/*
 * Declares the scraps paper popup and its help popup. The main view borrows one island's record on
 * opening, and its event handlers and animation steps then share that record, the last gift
 * received and the animation flag. Tweens and the timer are kept as members so that a later call
 * can stop or replace them.
 */
#pragma once

#include <vector>

#include "activities/scraps/scraps_data.h"
#include "engine/anim/curve.h"
#include "ui/layer_bases.h"

namespace engine {
class Sequence;
class Tween;
}  // namespace engine

namespace thornvale {

class JouneryIntroduceDrag;
class ScrapsView_GiftItem;
class ScrapsView_RewardItem;

enum class ScrapsViewTogEnum { None = 0, GiftTogType = 1, BonusTogType = 2 };

// One island's scraps paper: its scraps, three gift cards of the chain, the milestone bar and the
// multiplier for sale.
class ScrapsView : public BasePopup {
 public:
  // Closing goes through OnCloseButton instead, which InitUI ties to both closeButton and
  // maskImage.
  bool OnBgClick() override { return false; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void BindEvents();
  void OnActivities();
  void OnCloseButton();
  void ArmCountdown();
  void ShowScore();
  void SetBgPrefab();
  void SetGiftData();
  void RefreshGiftItem();
  void SetRewardData();
  float SliderValue() const;
  void SetBounsData();
  void RefreshPayButton();
  void Buy();
  void SelectHandler(ScrapsViewTogEnum type);
  void OnGift(const EventObject& event);
  void GetGiftEffect();
  void AfterGiftEffect();
  void RefreshRewardState();
  void OnReward(const EventObject& event);
  void ShowArrow(const ScrapsPaper_ScoreData& gift);
  Handle<ScrapsView_GiftItem> Card(int index) const;

  Ref<ScrapsPaperData> paperData;
  Ref<ActivityInfo> activityInfo;
  Ref<ScrapsPaper_Config> configData;
  Ref<ScrapsPaper_ThemeConfig> themeData;
  // Resting x of the cards from left to right, indexed by child order; the animation reads entries
  // 0 to 2 directly.
  std::vector<float> giftitemXList{245, 678, 1111};
  std::vector<Handle<ScrapsView_RewardItem>> rewardItemList;
  // UnlockCount of the last milestone, or 0 without milestones.
  int maxUnlcokNum = 0;
  Ref<ScrapsPaper_ScoreData> lastgiftdata;
  // While set, a close press only clears it.
  bool isplayEffect = false;
  ScrapsViewTogEnum curSelectType = ScrapsViewTogEnum::None;
  // Zero means that no countdown is armed.
  int activityTimerid = 0;
  Ref<engine::Sequence> effectSequence;
  Ref<engine::Tween> sliderTween;
  Ref<engine::Tween> txtTween;
  Ref<engine::Tween> tipscaleTween;
  // This and the other timings below are defaults in seconds that InitUI may replace from the
  // prefab.
  float removeScaleTime = 0.5f;
  engine::Curve removeCurve;
  float addScaleTime = 0.5f;
  float addScaleDelayTime = 0.4f;
  float moveTime = 0.7f;
};

// The scraps paper's help, a page at a time, swiped or stepped by its arrows; shown once by
// itself.
class ScrapsViewTip : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void Move(int direction);
  void RefreshArrows();

  Handle<JouneryIntroduceDrag> _pages;
};

}  // namespace thornvale
