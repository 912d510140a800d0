#pragma once

#include "tests/support/island.h"
#include "tests/support/journey_player.h"

namespace thornvale {

// Opens the board of orders from the pier. The HUD's ship button stands over the pier until the map
// is moved up a little.
inline void OpenOrderBoard(JourneyPlayer& player) {
  player.Drag(ScreenPoint{960, 400}, {ScreenPoint{760, 600}});
  player.Wait(0.5);
  player.Tap(island::kPier);
  player.WaitFor("OrderView/CompletedBtn");
  player.Wait(0.5);
}

// Opens the ships' ranking from the ships' orders at the lighthouse.
inline void OpenShipRanking(JourneyPlayer& player) {
  player.Tap(island::kLighthouseTop);
  player.WaitFor("ShipOrderView/ChampionRank");
  player.Wait(1);
  player.Tap("ShipOrderView/ChampionRank");
  player.WaitFor("ShipRankView/RankScroll");
  player.Wait(1);
}

}  // namespace thornvale
