#pragma once

namespace thornvale {

// The screen that a skill's black-screen event turns black.
class BlackScreenEventHandler {
 public:
  // Gives the main camera back what it drew before it went black; nothing if it is not black.
  static void resetToPreCullingMask();
};

}  // namespace thornvale
