#pragma once

#include "tests/support/journey_player.h"

namespace thornvale {

// Pays in the desktop store's sheet that a buy button opened, and closes what the purchase shows.
inline void PayInTheStoreSheet(JourneyPlayer& player) {
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilQuiet();
  if (player.Sees("RewardView")) player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
}

}  // namespace thornvale
