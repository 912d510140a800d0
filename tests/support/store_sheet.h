#pragma once

#include "protos/purchase.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"

namespace thornvale {

// Pays in the desktop store's sheet that a buy button opened, and closes what the purchase shows.
inline void PayInTheStoreSheet(JourneyPlayer& player) {
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilQuiet();
  if (player.Sees("RewardView")) player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
}

// Pays in the store's sheet and closes the rewards that the purchase must show.
inline void PayAndCloseTheRewards(JourneyPlayer& player) {
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
}

// Taps a buy button twice in one frame, the second tap coming once the order is made, and pays.
inline void DoubleTapToBuy(JourneyPlayer& player, JourneyServer& server, const Place& button) {
  server.Delay([](const JourneyServer::Send& send) {
    return send.id == protos::CreateOrder_C::kId ? 0.03 : 0.0;
  });
  player.DoubleTap(button);
  PayInTheStoreSheet(player);
  server.Delay([](const JourneyServer::Send&) { return 0.0; });
}

}  // namespace thornvale
