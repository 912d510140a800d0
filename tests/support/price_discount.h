#pragma once

#include <string>

#include "sandbox/rules/assets.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"

namespace thornvale {

// A running discount of prices is an asset of its own kind, whose count is its minutes.
inline constexpr int kDiscountAsset = 7;
inline constexpr int kFifthOffDiamonds = 2001;
inline constexpr int kHalfPriceEnergy = 8001;

// The player is granted the discount for that many minutes and puts away the popup that tells of
// it.
inline void RunADiscount(JourneyServer& server, JourneyPlayer& player, int discount, int minutes) {
  server.Give(sandbox::Asset{kDiscountAsset, discount, minutes});
  player.Sync();
  player.Tap("ExpendDiscountView/close");
  player.WaitUntilGone("ExpendDiscountView");
}

}  // namespace thornvale
