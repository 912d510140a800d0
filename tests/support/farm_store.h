#pragma once

#include "tests/support/journey_player.h"

namespace thornvale {

// With the farm store on its way: buys the first of its decorations, the flower bed, which then
// waits to be put down, with the buttons that place it or give it back.
inline void BuyTheFirstDecoration(JourneyPlayer& player) {
  player.WaitFor("FarmStoreView/dressToggle");
  player.Tap("FarmStoreView/dressToggle");
  player.Wait(0.5);
  player.Tap("FarmStoreView/Content/*[0]/buyButton");
  player.WaitFor("Cur_Btns/confirmBtn");
}

}  // namespace thornvale
