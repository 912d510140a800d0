// The player's progress on each grid gift, by grid key: for the sandbox and for journeys.
#pragma once

#include <map>
#include <vector>

#include "sandbox/server/player.h"

namespace sandbox {

struct GridProgress {
  // The run of its activity; 0 for a grid of its own.
  int batch = 0;
  int lastGiftId = 0;
  std::vector<int> steps;  // Taken.
  std::vector<int> boxes;  // Opened.
  int bought = 0;

  void Fields(auto& visit) {
    visit("batch", batch);
    visit("lastGiftId", lastGiftId);
    visit("steps", steps);
    visit("boxes", boxes);
    visit("bought", bought);
  }
};

struct GridGifts {
  static constexpr char kName[] = "grid_gifts";
  std::map<int, GridProgress> byKey;

  void Fields(auto& visit) { visit("byKey", byKey); }
};

}  // namespace sandbox
