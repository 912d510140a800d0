// The player's spins of the lucky wheel.
#pragma once

#include <vector>

#include "sandbox/server/player.h"

namespace sandbox {

struct LuckyWheelSpins {
  static constexpr char kName[] = "lucky_wheel";
  struct Win {
    int rewardId = 0;
    int64_t time = 0;

    void Fields(auto& visit) {
      visit("rewardId", rewardId);
      visit("time", time);
    }
  };
  std::vector<Win> wins;
  int giftCount = 0;  // Gift packages bought.

  void Fields(auto& visit) {
    visit("wins", wins);
    visit("giftCount", giftCount);
  }
};

}  // namespace sandbox
