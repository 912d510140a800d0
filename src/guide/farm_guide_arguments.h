#pragma once

#include "core/prelude.h"

namespace thornvale {

// The guide's lesson in sowing.
class FarmBuildingProductArguments {
 public:
  static bool NeedGuide(int step);
};

// The guide's lesson in reaping.
class FarmBuildingHarvestArguments {
 public:
  static bool NeedGuide(int step);
};

}  // namespace thornvale
