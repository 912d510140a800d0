// The genie's wishes: the pool of gifts that waits to be collected, and each island's wish energy.
#pragma once

#include <map>

#include "sandbox/server/player.h"

namespace sandbox {

struct GenieWishes {
  static constexpr char kName[] = "genie_wishes";
  // What waits to be collected, by item.
  std::map<int, int> pool;
  // The energy spent toward the next wish item, by island.
  std::map<int, int> energy;

  void Fields(auto& visit) {
    visit("pool", pool);
    visit("energy", energy);
  }
};

}  // namespace sandbox
