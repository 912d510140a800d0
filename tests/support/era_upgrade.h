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

// The era's tasks done by the wheat and coins given, the cottage's upgrade taken to the next era:
// the framing, the building of the new cottage and the era's box, put away.
inline void RaiseTheEra(JourneyPlayer& player, JourneyServer& server, int wheat, int coins) {
  UpgradeTheCottageToItsScaffold(player, server, wheat, coins);
  player.Wait(5);
  player.Tap("BuildingUpdateTag/reparingNode/BuildBtn");
  player.WaitFor("EraUpgrade2/ReceiveButton", 60);
  player.Wait(1);
  player.Tap("EraUpgrade2/ReceiveButton");
  player.WaitUntilGone("EraUpgrade2", 5);
  player.WaitUntilQuiet();
}

inline void RaiseTheFirstEraToTheSecond(JourneyPlayer& player, JourneyServer& server) {
  RaiseTheEra(player, server, 5, 100);
}

inline void RaiseTheSecondEraToTheThird(JourneyPlayer& player, JourneyServer& server) {
  RaiseTheEra(player, server, 20, 300);
}

// The gift that a new era opens, standing after its box: its button, then the reward it shows.
inline void TakeTheErasGift(JourneyPlayer& player) {
  player.Tap("LevelGiftView/button");
  player.WaitFor("RewardView/confirmBtn", 5);
  player.WaitUntilGone("LevelGiftView", 2);
  player.Wait(1);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView", 5);
}

// The same gift, once it has come.
inline void CollectTheErasGift(JourneyPlayer& player) {
  player.WaitFor("LevelGiftView/button", 10);
  player.Wait(1);
  TakeTheErasGift(player);
  player.WaitUntilQuiet();
}

}  // namespace thornvale::era_upgrade
