// The balloon's flights to the bosses, which journeys read.
#pragma once

#include <map>

#include "sandbox/server/player.h"

namespace sandbox {

struct BalloonFlights {
  static constexpr char kName[] = "balloon_flights";
  std::map<int, int> progress;  // By balloon type: the bosses' chapters the player has passed.
  std::map<int, int> used;      // By balloon type: the challenges taken today.
  // The balloon offers no flights, so that the airport lists the islands to visit.
  bool grounded = false;

  void Fields(auto& visit) {
    visit("progress", progress);
    visit("used", used);
    visit("grounded", grounded);
  }
};

// For journeys that visit islands from the airport.
void GroundTheBalloon(Player& player);

}  // namespace sandbox
