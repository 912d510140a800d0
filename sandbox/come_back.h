// The gift for a player who comes back after days away, which journeys read and arrange.
#pragma once

#include <cstdint>

namespace sandbox {

struct ComeBack {
  static constexpr char kName[] = "come_back";
  int64_t lastLogin = 0;  // Milliseconds; 0 before the first login.
  int waiting = 0;        // The LeaveReturnReward_Data row of the gift not yet claimed; 0 for none.

  void Fields(auto& visit) {
    visit("lastLogin", lastLogin);
    visit("waiting", waiting);
  }
};

}  // namespace sandbox
