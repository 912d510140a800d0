// The ladder of rewards for time online, which journeys read.
#pragma once

#include <cstdint>

namespace sandbox {

struct OnlineReward {
  static constexpr char kName[] = "online_reward";
  int64_t loginAt = 0;  // Milliseconds; the time online counts from the last login.
  int step = 1;         // The OnlineReward_Data row to be paid next; -1 once all are.

  void Fields(auto& visit) {
    visit("loginAt", loginAt);
    visit("step", step);
  }
};

}  // namespace sandbox
