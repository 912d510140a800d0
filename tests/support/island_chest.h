#pragma once

#include <string>

#include <gtest/gtest.h>

#include "tests/support/journey_player.h"

namespace thornvale {

// Closes the prize of a finished island's chest on the islands' page, and sees the island's card
// keep no chest.
inline void TakeTheChestOf(JourneyPlayer& player, const std::string& cell) {
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView");
  player.Wait(2);
  EXPECT_FALSE(player.Sees(cell + "/RewardImage")) << "no chest is left";
}

}  // namespace thornvale
