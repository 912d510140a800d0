#pragma once

#include "core/prelude.h"

namespace thornvale {

// The market and its wishing well.
class IMarketDataModule {
 public:
  virtual ~IMarketDataModule() = default;

  // 1 while the market is open and the well can be drawn from.
  virtual int GetRedNode() const = 0;

  // The id of the Timer that runs while the well cools down.
  int WellRefreshTimer = 0;
};

}  // namespace thornvale
