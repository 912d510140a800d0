#pragma once

#include "core/prelude.h"

namespace thornvale {

// From where the wheel is opened.
enum class TurnTableEnterType { BuildingClickType, Calendar = 5 };

// The prize wheel.
class ITurnTableDataModule2 {
 public:
  virtual ~ITurnTableDataModule2() = default;

  // It is open, and the player can pay for a turn.
  virtual bool HasTurn() const = 0;
  virtual void OpenTurnTableView(TurnTableEnterType enterType) = 0;
};

}  // namespace thornvale
