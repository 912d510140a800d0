#pragma once

#include <gtest/gtest.h>

#include "core/game.h"
#include "tests/support/journey_player.h"
#include "ui/ui_service.h"

namespace thornvale {

// The popups that the login opens one after another, closed as a player in a hurry would: by the
// back key, but a reward by its button and the calendar, which the back key leaves open, by its
// cross.
inline void CloseTheLoginPopups(JourneyPlayer& player) {
  constexpr int kMostPopups = 12;
  player.WaitUntilQuiet();
  for (int popup = 0; popup < kMostPopups && Game::UI()->HasOpenView(); ++popup) {
    if (player.Sees("RewardView")) {
      player.Tap("RewardView/confirmBtn");
    } else if (player.Sees("SignTyroView/closeBtn")) {
      player.Tap("SignTyroView/closeBtn");
    } else {
      player.Back();
    }
    player.WaitUntilQuiet();
    player.Wait(1);
  }
  ASSERT_FALSE(Game::UI()->HasOpenView());
}

}  // namespace thornvale
