#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/journey_player.h"

namespace thornvale::back_steps {

// Once `settle` has passed, `open` is still in sight and `shut` is not.
inline void StaysAsItIs(JourneyPlayer& player, double settle, const std::string& open,
                        const std::string& shut) {
  player.Wait(settle);
  EXPECT_TRUE(player.Sees(open));
  EXPECT_FALSE(player.Sees(shut));
}

// Presses back twice: the first press shuts `top` alone and leaves `under` open, the second
// shuts `under`.
inline void ShutInTurn(JourneyPlayer& player, const std::string& top, const std::string& under,
                       double settle) {
  player.Back();
  StaysAsItIs(player, settle, under, top);
  player.Back();
  player.WaitUntilGone(under);
}

// Presses back over `view` and sees it go; `stayShut`, what its closing might bring up in its
// place (a question to quit, the view it was opened from), is still shut once `settle` has passed.
inline void LeaveByBack(JourneyPlayer& player, const std::string& view, double settle,
                        const std::string& stayShut) {
  player.Back();
  player.WaitUntilGone(view);
  player.Wait(settle);
  EXPECT_FALSE(player.Sees(stayShut));
}

}  // namespace thornvale::back_steps
