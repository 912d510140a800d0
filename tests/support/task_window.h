#pragma once

#include "tests/support/journey_player.h"

namespace thornvale {

// The window of the first task, which the login pops beside the strip and which stands over the
// island for a while; the back key puts it away, and put away first, it stays away.
inline void PutTheTaskWindowAway(JourneyPlayer& player) {
  player.WaitFor("MainTaskWindowView");
  player.Back();
  player.WaitUntilGone("MainTaskWindowView");
}

}  // namespace thornvale
