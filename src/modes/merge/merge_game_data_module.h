#pragma once

#include <array>

#include "core/prelude.h"

namespace thornvale {

// The merge board.
class IMergeGameDataModule {
 public:
  virtual ~IMergeGameDataModule() = default;

  // Asks the server for the game in progress.
  virtual void TryGetRunningMergeGame(Callback<> completion, Callback<> failure = {}) = 0;
  virtual bool IsExistMapData() const = 0;
  // The kind of building that opens the game; 0 while there is none.
  virtual int MergeGameBuldingCid() const = 0;
  // Builds the board on the scene's cells (min x, max x, min y, max y), and drops it again.
  virtual void EnterScreen(const std::array<int, 4>& range) = 0;
  virtual void LeaveScreen() = 0;
  // Ends the game, or offers more steps, when none are left.
  virtual void CheckRemainMove() = 0;
};

}  // namespace thornvale
