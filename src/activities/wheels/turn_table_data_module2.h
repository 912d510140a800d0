#pragma once

#include "core/prelude.h"

namespace thornvale {

// The prize wheel.
class ITurnTableDataModule2 {
 public:
  virtual ~ITurnTableDataModule2() = default;

  // It is open, and the player can pay for a turn.
  virtual bool HasTurn() const = 0;
};

}  // namespace thornvale
