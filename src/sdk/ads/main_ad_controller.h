#pragma once

#include "core/singleton.h"

namespace thornvale {

// Decides when the HUD offers an ad.
class MainAdController : public Singleton<MainAdController> {
 public:
  void Init();
};

}  // namespace thornvale
