#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

class AdMax;
struct EventObject;
enum class StorageTag : int;

// A cap's window, kept for the player: when it began, in the server's Unix seconds, and the ads
// started in it.
struct AdWindow {
  int64_t start = 0;
  int count = 0;

  static AdWindow Load(StorageTag tag);
  void Save(StorageTag tag) const;
  static void Reset(StorageTag tag);
};

// What one rewarded ad calls back: the reward was earned, no ad could play or it failed, or it
// closed early.
struct AdData {
  Callback<> successCb;
  Callback<> failCb;
  Callback<> adCloseCb;
  // Whether the ad-VIP offer, opened in place of this ad, may go on to it.
  bool isShowContinue = true;
};

// Plays rewarded ads, within a daily and an hourly cap that hold across restarts. It lives on the
// kept object "[AdManager]".
class AdManager : public Component {
 public:
  static Handle<AdManager> Instance();

  // Hands the player's consent to the ad mediation.
  static void Agreement();
  // Whether an ad is ready; if not, `isNotAdTip` tells the player.
  static bool CanShow(bool isNotAdTip);
  // The way every feature asks for an ad: the card's holders are spared it.
  static void TriggerAD(const AdData& ad);

  // An ad within the caps, without the card's offer.
  void ShowRewardAd(Callback<> successCb, Callback<> failCb, Callback<> adCloseCb);
  // Whether the caps allow another ad; resets a window that has passed.
  bool LimitedAdTimes();
  // Counts an ad that was started.
  void SaveLimitedAdTimes();
  void DoOverCb(bool successFlag);

 private:
  void Start() override;
  void OnAdEvent(const EventObject& event);
  void OnAdStopped();
  void DropRewardCallbacks();

  Ref<AdMax> _adMax;
  bool adIsPlaySuccess = false;
  Callback<> rewardSuccessCb;
  Callback<> rewardFailCb;
  Callback<> adCloseCb;
};

}  // namespace thornvale
