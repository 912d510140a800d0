#pragma once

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
};

}  // namespace thornvale
