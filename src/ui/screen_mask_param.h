#pragma once

namespace thornvale {

// The argument of "ScreenMaskView": whether the screen clears or darkens, and in how many seconds.
struct ScreenMaskParam {
  bool IsOpen = false;
  float Time = 0;
};

}  // namespace thornvale
