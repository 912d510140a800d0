#pragma once

#include <vector>

#include "activities/operating/operating_center.h"
#include "activities/score/currency_to_score_data_module.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Slider;
class Tween;
}  // namespace engine

namespace thornvale {

// A card of the gift chain: what it holds and its price, open only while it is the next gift.
class CurrencyToScoreView_GiftItem : public BaseItem {
 public:
  void SetData(const Ref<ElvesSanctuary_ScoreData>& _giftvo, bool isStart);
  void RefreshData();

 private:
  void ShowItems();
  void iconBtnHandler();

  Ref<ElvesSanctuary_ScoreData> giftvo;
  bool ishandler = false;
};

// A milestone of the track, claimed once its count of gifts is reached.
class CurrencyToScoreView_RewardItem : public BaseItem {
 public:
  // Without a row, the start of the track.
  void SetData(const Ref<ElvesSanctuary_ScoreReward>& _rewardvo);
  void RefreshState();
  const Ref<ElvesSanctuary_ScoreReward>& Row() const { return rewardvo; }

 private:
  void iconBtnHandler();

  Ref<ElvesSanctuary_ScoreReward> rewardvo;
  CurrencyToScoreRewardState rewardstate = CurrencyToScoreRewardState::UnFinished;
  bool _claiming = false;
};

// The currency-to-score popup: the score, the chain's cards and the milestone track.
class CurrencyToScoreView : public BasePopup, public IOperatingCenterSubview {
 public:
  bool OnCloseBtn(Callback<> onClose) override;
  bool IsBusying() const override { return false; }
  // Where the track stands for so many gifts taken, from 0 to 1.
  static float TrackPosition(int gifts, const std::vector<Ref<ElvesSanctuary_ScoreReward>>& rows);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void subscribeEvents(EventSystem& events) override;
  void onClose() override;

 private:
  void SetGiftData();
  void SetRewardData();
  void RefreshRewardState();
  void GetGift(const Ref<ElvesSanctuary_ScoreData>& gift);
  void GetReward(int rewardId);
  void EndCheck();
  void ShowTips(bool hideLater);
  void HideTips();
  void ShowScore(int score);

  Ref<CurrencyToScoreDataModule> _module;
  Ref<ElvesSanctuary_BgData> localbgdata;
  std::vector<Handle<CurrencyToScoreView_RewardItem>> rewardItemList;
  std::vector<Handle<CurrencyToScoreView_GiftItem>> _cards;
  int maxUnlcokNum = 0;
  int _shownScore = 0;
  Ref<Tween> closeTipTween;
  Callback<> _onClose;
  Handle<Slider> scoreSlider;
};

}  // namespace thornvale
