#pragma once

#include "core/prelude.h"

namespace thornvale {

// Reports what the player does about the balloon islands.
class IslandAnalyticsTrigger {
 public:
  static void OnBuildingClick();
};

}  // namespace thornvale
