#pragma once

#include <string>

namespace thornvale {

// Shows a guide's animated hand.
class WorkNodeView_UIAnimation2 {
 public:
  static void PlayUiAnimation(const std::string& childPath, const std::string& animationName);
};

}  // namespace thornvale
