#pragma once

#include <string>

#include "tests/support/journey_player.h"

namespace thornvale {

// A board opened over the islands covers their frame: its close stands where theirs does, and no
// second close peeks out beside it. Back leaves the board, then them.
inline void ExpectOneCloseOverTheIslands(JourneyPlayer& player, const std::string& board,
                                         const std::string& close) {
  constexpr char kIslands[] = "InstanceEntryView";
  const std::string theirClose = std::string(kIslands) + "/CloseBtn";
  const auto ours = player.OnScreen(board + "/" + close);
  const auto theirs = player.OnScreen(theirClose);
  ASSERT_TRUE(ours && theirs);
  EXPECT_NEAR(ours->x, theirs->x, 1);
  EXPECT_NEAR(ours->y, theirs->y, 1);
  player.Back();
  player.WaitUntilGone(board, 5);
  EXPECT_TRUE(player.Sees(theirClose));
  player.Back();
  player.WaitUntilGone(kIslands, 5);
}

}  // namespace thornvale
