#pragma once

namespace thornvale {

// The story's own elves, which scenes move about the island.
class WorkFlowFarmElfController {
 public:
  static void ShowLeadAni();
  static void HideLeadAni();
};

}  // namespace thornvale
