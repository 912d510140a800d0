#pragma once

#include <string>

#include "activities/scraps/scraps_data.h"
#include "ui/base_item.h"

namespace thornvale {

// One gift of the scraps chain, with its price in scraps.
class ScrapsView_GiftItem : public BaseItem {
 public:
  void SetData(const Ref<ScrapsPaperData>& paperData, const Ref<ScrapsPaper_ScoreData>& giftvo);
  // Redraws the price buttons and the lock.
  void RefreshData();
  static std::string GetIconPath(const AssetsEntry& entry, int assetsCount);
  Handle<Node> bgParent() const { return Find("bgParent"); }

 private:
  void DrawRewards();
  void SetBtnIcon(const Handle<Node>& button, float width) const;
  void ShowPrice(const Handle<Node>& button) const;
  void iconBtnHandler();
  void unexchangeBtnHandler();
  int Held() const;

  Ref<ScrapsPaperData> _paperData;
  Ref<ScrapsPaper_ScoreData> giftvo;
  bool ishandler = false;
  bool isCurScore = false;
};

enum class ScrapsRewardState { GetState = 0, UnFinished = 1, UnReceive = 2 };

// One milestone of the scraps paper, claimed once the exchanges reach it; or the bar's first,
// decorative cell.
class ScrapsView_RewardItem : public BaseItem {
 public:
  void SetDataDefault(const Ref<ScrapsPaperData>& paperData);
  void SetData(const Ref<ScrapsPaperData>& paperData, const Ref<ScrapsPaper_ScoreReward>& rewardvo);
  void RefreshState();
  const Ref<ScrapsPaper_ScoreReward>& Reward() const { return rewardvo; }

 private:
  void iconBtnHandler();

  Ref<ScrapsPaperData> _paperData;
  Ref<ScrapsPaper_ScoreReward> rewardvo;
  ScrapsRewardState rewardstate = ScrapsRewardState::UnFinished;
};

}  // namespace thornvale
