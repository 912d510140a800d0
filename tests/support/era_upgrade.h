#pragma once

#include <string>

#include "sandbox/rules/assets.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"

// The cottage's upgrade that takes the island into its next era, as a player goes through it.
namespace thornvale::era_upgrade {

inline constexpr int kWheat = 1001;

// With the era's tasks done by the wheat and coins given, the cottage's upgrade begins: the
// framing over the cottage is put away, and the scaffold stands.
inline void UpgradeTheCottageToItsScaffold(JourneyPlayer& player, JourneyServer& server, int wheat,
                                           int coins) {
  server.Give(sandbox::Items(kWheat, wheat));
  server.Give(sandbox::Coins(coins));
  player.Sync();
  player.Tap(PictureOf(island::kCottage));
  player.WaitFor("EraUpgradeView/UpgradeButton");
  player.Wait(0.5);
  player.Tap("EraUpgradeView/UpgradeButton");
  player.WaitFor("EraUpgrade/Image_icon");
  player.Wait(1);
  player.Tap("EraUpgrade/heimu");
  player.WaitUntilGone("EraUpgrade");
}

// From the second era, the cottage's tasks are done and its upgrade taken to the third era: the
// framing, the building of the new cottage and the era's box, put away.
inline void RaiseTheSecondEraToTheThird(JourneyPlayer& player, JourneyServer& server) {
  UpgradeTheCottageToItsScaffold(player, server, 20, 300);
  player.Wait(5);
  player.Tap("BuildingUpdateTag/reparingNode/BuildBtn");
  player.WaitFor("EraUpgrade2/ReceiveButton", 60);
  player.Wait(1);
  player.Tap("EraUpgrade2/ReceiveButton");
  player.WaitUntilGone("EraUpgrade2", 5);
  player.WaitUntilQuiet();
}

}  // namespace thornvale::era_upgrade
