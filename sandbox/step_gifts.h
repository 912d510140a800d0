// The player's place in the chain of each step gift, by activity type: for the sandbox and for
// journeys.
#pragma once

#include <map>

#include "sandbox/server/player.h"

namespace sandbox {

struct StepProgress {
  int batch = 0;    // The run of the activity that it counts.
  int current = 0;  // The row of the step to take; 0 for the chain's first.
  int taken = 0;    // How often that step has been taken.

  void Fields(auto& visit) {
    visit("batch", batch);
    visit("current", current);
    visit("taken", taken);
  }
};

struct StepGifts {
  static constexpr char kName[] = "step_gifts";
  std::map<int, StepProgress> byType;

  void Fields(auto& visit) { visit("byType", byType); }
};

}  // namespace sandbox
