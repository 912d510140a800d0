#pragma once

namespace thornvale {

// Game formulas, and tests of which scene is on show.
class Utility {
 public:
  static bool IsCityScene();
  static bool IsOtherCityScene();
};

}  // namespace thornvale
