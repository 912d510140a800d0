#pragma once

#include "core/singleton.h"

namespace thornvale {

// Decides when the HUD offers an ad.
class MainAdController : public Singleton<MainAdController> {
 public:
  void Init();
  // An energy offer was bought: the next offers are dearer.
  void OnPurchSuccess();

  // The energy that the energy offer being bought adds.
  int buyNum = 0;
};

}  // namespace thornvale
