// The balloon's flights to the bosses, which journeys read.
#pragma once

#include <map>

namespace sandbox {

struct BalloonFlights {
  static constexpr char kName[] = "balloon_flights";
  std::map<int, int> progress;  // By balloon type: the bosses' chapters the player has passed.
  std::map<int, int> used;      // By balloon type: the challenges taken today.

  void Fields(auto& visit) {
    visit("progress", progress);
    visit("used", used);
  }
};

}  // namespace sandbox
