#pragma once

#include "tests/support/journey_player.h"

namespace thornvale {

// Confirms the prizes of the cells or cards of a grid lottery that were turned together: each
// prize's popup comes once the one before it has closed.
inline void ConfirmPrizesInTurn(JourneyPlayer& player, int prizes) {
  for (int shown = 0; shown < prizes; ++shown) {
    player.WaitFor("RewardView/confirmBtn", 10);
    player.Wait(0.5);
    player.Tap("RewardView/confirmBtn");
    player.Wait(0.5);
  }
  player.WaitUntilGone("RewardView", 5);
}

}  // namespace thornvale
