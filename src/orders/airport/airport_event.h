#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// The airport, from which other islands are visited.
class AirportEvent : public Component {
 public:
  // Whether the player is flying back to the home island.
  static bool& s_isFlyToIsland();
  void Init();
  void Dispose();
};

}  // namespace thornvale
