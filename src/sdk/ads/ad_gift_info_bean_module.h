#pragma once

#include <string>
#include <vector>

#include "core/synced_data_module.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace engine {
class Sprite;
}

namespace thornvale {

struct EventObject;

// The seven-day gift paid for with watched ads: the server's state of the event, its claims and
// the reports of ads watched. Every change raises EVENT_ADGIFT_RED_POINT.
class AdGiftInfoBeanModule : public SyncNetSystemDataModule<protos::AdGiftInfoBean> {
 public:
  // The claims of GetAdGiftReward_C.
  enum RewardType { kStage = 1, kDay = 2, kFinal = 3, kFillIn = 4 };
  // The states of a day chest or a stage reward.
  enum RewardState { kMissed = -1, kNotReached = 0, kClaimable = 1, kClaimed = 2 };

  // Called at every level-up; the state comes with the login and the updates, so it asks nothing.
  void RequestAllInfo();
  // Reports one watched ad.
  void RequestAd();
  // The player's level has reached the ad gift, and its state has arrived.
  bool IsCanShowAdGift() const;
  bool IsOpen(int) const { return IsCanShowAdGift(); }
  bool HaveRed(int) const { return true; }
  // Whether a reward of today can be claimed.
  bool HasRedNum() const;
  void OpenAdView();

  const Ref<protos::AdGiftInfoBean>& AdGiftInfo() const { return _updateData; }
  // Today's stages, in table order, and their rewards in the server's state.
  std::vector<Ref<AdGift_EveryDayData>> GetCurrentStageConfigs() const;
  const std::vector<Ref<protos::AdGiftRewardBean>>* GetCurrentStageRewards() const;
  // The day's chest; with the stage rewards of that day that were missed.
  std::vector<AssetsEntry> GetAdGiftRewardOnlyDay(int day) const;
  std::vector<AssetsEntry> GetAdGiftRewardBeanByDay(int day) const;
  static std::vector<AssetsEntry> MergeAllAssets(const std::vector<AssetsEntry>& values);
  // A running ranking activity that the common row lists counts the ads watched.
  static bool CountsAds(ActivityType type);
  // Claims a reward; the final one flies from `starPos` with `icon` before its popup.
  void RequestReward(int gtype, int giftid, Vec3 starPos = {}, Ref<engine::Sprite> icon = {});

  void ClearAllData(bool isShutDown) override;
  void subscribeEvents(EventSystem& events) override;

 protected:
  void UpdateData(const Ref<protos::AdGiftInfoBean>& updateData, bool) override;

 private:
  void OnInfo(const EventObject& event);
  void Store(const Ref<protos::AdGiftInfoBean>& state);
  void QueueThePage();
  void DropRankScore();
  const protos::AdGiftStageBean* StageOfDay(int day) const;

  Ref<protos::AdGiftInfoBean> _updateData;
};

}  // namespace thornvale
