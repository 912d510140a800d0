#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.h"

namespace thornvale {

// Plays scripted story scenes.
class FlowchartHelper {
 public:
  static bool IsFlowchart();
  static bool IsMovieModel();
  // Plays the scene at that path, and calls back when it has run.
  static void Spawn(const std::string& path, Callback<> completed);
  static void Delete(const std::string& path);
  // When the sequence line last saw a scene playing, on the server's clock; 0 for long ago.
  static int64_t& mFlowchartTime();
  // On while a dialogue line may start a scene of its own.
  static bool& mIsShowFunguns();
};

}  // namespace thornvale
