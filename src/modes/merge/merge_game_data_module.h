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
};

}  // namespace thornvale
