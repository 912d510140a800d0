#pragma once

#include <string>

#include "tests/support/journey_player.h"

namespace thornvale {

// Taps what a step brings up, once it is there.
inline void TapWhenShown(JourneyPlayer& player, const std::string& path, double limit = 60) {
  player.WaitFor(path, limit);
  player.Tap(path);
}

}  // namespace thornvale
