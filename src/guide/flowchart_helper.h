#pragma once

#include <cstdint>

namespace thornvale {

// Plays scripted story scenes.
class FlowchartHelper {
 public:
  static bool IsFlowchart();
  static bool IsMovieModel();
  // When the sequence line last saw a scene playing, on the server's clock; 0 for long ago.
  static int64_t& mFlowchartTime();
};

}  // namespace thornvale
