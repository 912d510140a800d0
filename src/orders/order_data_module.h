#pragma once

#include "core/prelude.h"

namespace thornvale {

// The orders of the pier's board.
class OrderDataModule : public RefCounted {
 public:
  int GetCanCompletedOrderCount() const;
};

}  // namespace thornvale
