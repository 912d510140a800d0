#pragma once

namespace thornvale {

// The airport, from which other islands are visited.
class AirportEvent {
 public:
  // Whether the player is flying back to the home island.
  static bool& s_isFlyToIsland();
};

}  // namespace thornvale
