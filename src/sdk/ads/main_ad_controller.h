#pragma once

#include "core/singleton.h"

namespace thornvale {

// Decides when the HUD offers an ad.
class MainAdController : public Singleton<MainAdController> {
 public:
  void Init();
  // An energy offer was bought: the next offers are dearer.
  void OnPurchSuccess();
  // An energy offer ran out untaken: the next offers are cheaper.
  void OnPurchFail();
  // Offers energy for money when the player is short of it.
  void NoViAndShowView();

  // The energy that the energy offer being bought adds.
  int buyNum = 0;
  bool checkFlag = false;
};

// The server's side of the ad offers.
class MainAdViewHelper {
 public:
  // Unix seconds of the last purchase of energy for an ad.
  static inline int LastBuyTimes = 0;
};

}  // namespace thornvale
