#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

class DesktopAdNetwork;
struct AdInfo;

// The one provider of rewarded ads: it keeps one ad of the rewarded unit loaded, applies the
// player's consent and reports every stage of an ad.
class AdMax : public RefCounted {
 public:
  AdMax();
  ~AdMax() override;

  void Init(bool isChild);
  // The consent that a consent platform stored, as the ad network reads it.
  void SetGDPRCPRA();
  void SetUserId(const std::string& userId);
  bool IsReady();
  void ShowAd();
  void LoadRewardedAd();

  int RetryAttempt() const { return mRewardAdRetryAttempt; }

 private:
  void OnLoaded();
  void OnLoadFailed();
  void OnDisplayed();
  void OnReceivedReward(const AdInfo& ad, int amount);
  void OnRevenuePaid(const AdInfo& ad);
  void OnHidden();
  void OnDisplayFailed(int code, const std::string& message);
  void OnClicked();

  Ref<DesktopAdNetwork> _network;
  std::string mRewardAdUnitId;
  int mRewardAdRetryAttempt = 0;
};

}  // namespace thornvale
