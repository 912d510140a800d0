#pragma once

#include "core/prelude.h"

namespace thornvale {

// The orders of the elves at the beach stall.
class BeachMarketDataModule : public RefCounted {
 public:
  void Init();
  int GetCanCompletedOrderCount() const;
};

}  // namespace thornvale
