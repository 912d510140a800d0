#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

// What one rewarded ad calls back: the reward was earned, the ad failed, or it closed early.
struct AdData {
  Callback<> onSuccess;
  Callback<> onFail;
  Callback<> onCloseWithoutReward;
  // Whether the player is asked to go on watching before an early close.
  bool isShowContinue = false;
};

// Plays rewarded ads.
class AdManager : public Component {
 public:
  // Hands the player's consent to the ad mediation.
  static void Agreement();
  // Whether an ad is ready; if not, `isNotAdTip` tells the player.
  static bool CanShow(bool isNotAdTip);
  static void TriggerAD(const AdData& ad);
};

}  // namespace thornvale
