#pragma once

#include <functional>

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
  server.DelayRepliesTo<protos::CreateOrder_C>(0.03);
  player.DoubleTap(button);
  PayInTheStoreSheet(player);
  server.Delay([](const JourneyServer::Send&) { return 0.0; });
}

// Clicks at `spot`, where a price button comes to stand as `slideIn` slides the next page in, 0.3
// and 0.5 s into the slide and then once it stands: the early clicks were aimed at the page that
// went and open no store, each leaving what `unchanged` holds; the last one opens the store.
// `slideBack` turns the page back between the tries.
inline void ExpectOnlyAStandingPriceButtonOpensTheStore(
    JourneyPlayer& player, JourneyServer& server, const Place& slideIn, const Place& slideBack,
    ScreenPoint spot, const std::function<void()>& unchanged = [] {}) {
  for (const double after : {0.3, 0.5}) {
    SCOPED_TRACE(after);
    player.Click(slideIn);
    player.Wait(after);
    player.Click(spot);
    player.Wait(1);
    unchanged();
    EXPECT_FALSE(player.Sees("PopupTipTwoBtn"));
    EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 0);
    player.Tap(slideBack);
    player.Wait(1);
  }

  player.Tap(slideIn);
  player.Wait(1);
  player.Click(spot);
  player.WaitFor("PopupTipTwoBtn");
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1);
}

}  // namespace thornvale
