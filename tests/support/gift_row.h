#pragma once

#include "tests/support/journey_player.h"

namespace thornvale {

// Slides the strip's row of gift icons out when it is folded away.
inline void ShowTheGiftRow(JourneyPlayer& player) {
  constexpr char kShow[] = "HudGiftAndActivityView/GiftShowBtn";
  if (!player.Sees(kShow)) return;
  player.Tap(kShow);
  player.Wait(1);
}

}  // namespace thornvale
