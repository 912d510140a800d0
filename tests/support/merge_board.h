#pragma once

#include <vector>

#include "sandbox/merge.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"

// The merge board of the magic sandbox, as a player reaches it from the island.
namespace thornvale {

// The next piece to place, shown once the board is open.
inline constexpr char kNextPiece[] = "MergeGameMainView/NextItem/icon";

// A game that runs on the server already, with these pieces and steps.
inline void ArrangeMergeGame(JourneyServer& server, std::vector<sandbox::MergeCell> cells,
                             int steps, bool bought = false) {
  server.Arrange([cells, steps, bought](sandbox::Player& farmer) {
    sandbox::MergeGame& game = farmer.Part<sandbox::MergeGame>();
    game.running = true;
    game.level = 1;
    game.remainMove = steps;
    game.boughtSteps = bought;
    game.cells = cells;
  });
}

// Into a game that runs already, which skips the entrance.
inline void EnterTheRunningMergeGame(JourneyPlayer& player) {
  player.Tap(PictureOf(island::kMagicSandbox));
  player.WaitFor(kNextPiece);
  player.WaitUntilQuiet();
}

}  // namespace thornvale
