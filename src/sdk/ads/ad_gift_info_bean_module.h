#pragma once

#include "core/prelude.h"

namespace thornvale {

// The gifts that the player earns by watching ads.
class AdGiftInfoBeanModule : public RefCounted {
 public:
  // Asks the server again for every ad gift and its count.
  void RequestAllInfo();
  // Claims the reward of the ad just watched.
  void RequestAd();
  // Whether an ad gift is there to be taken, and its view.
  bool IsCanShowAdGift() const;
  // Whether a reward of today can be claimed.
  bool HasRedNum() const;
  void OpenAdView();
};

}  // namespace thornvale
