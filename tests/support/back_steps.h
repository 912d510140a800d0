#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/journey_player.h"

namespace thornvale::back_steps {

// Presses back twice: the first press shuts `top` alone and leaves `under` open, the second
// shuts `under`.
inline void ShutInTurn(JourneyPlayer& player, const std::string& top, const std::string& under,
                       double settle) {
  player.Back();
  player.Wait(settle);
  EXPECT_FALSE(player.Sees(top));
  EXPECT_TRUE(player.Sees(under));
  player.Back();
  player.WaitUntilGone(under);
}

}  // namespace thornvale::back_steps
