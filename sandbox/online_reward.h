// The ladder of rewards for time online, which journeys read.
#pragma once

#include <cstdint>

namespace sandbox {

// The time online adds up over the sessions: each session counts from its login to the player's
// last request in it.
struct OnlineReward {
  static constexpr char kName[] = "online_reward";
  int64_t loginAt = 0;   // Milliseconds; the start of the session.
  int64_t lastSeen = 0;  // Milliseconds; the session's last request.
  int64_t counted = 0;   // Milliseconds online in the sessions before.
  int step = 1;          // The OnlineReward_Data row to be paid next; -1 once all are.

  void Fields(auto& visit) {
    visit("loginAt", loginAt);
    visit("lastSeen", lastSeen);
    visit("counted", counted);
    visit("step", step);
  }
};

}  // namespace sandbox
