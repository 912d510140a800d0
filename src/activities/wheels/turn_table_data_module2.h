#pragma once

#include "core/prelude.h"

namespace thornvale {

// From where the wheel is opened.
enum class TurnTableEnterType { BuildingClickType, BuildingRedClickType, Calendar = 5 };

// The prize wheel.
class ITurnTableDataModule2 {
 public:
  virtual ~ITurnTableDataModule2() = default;

  // The wheel's activity runs and the player may take part.
  virtual bool IsOpen() const = 0;
  // It is open, and the player can pay for a turn.
  virtual bool HasTurn() const = 0;
  // Seconds until the next free turn.
  virtual int NextFreeRemainTime() const = 0;
  virtual void OpenTurnTableView(TurnTableEnterType enterType) = 0;
  // The player's level has opened the wheel of that activity.
  virtual bool GetIsUnlock(int activityType) const = 0;
  // The wheel runs with the prizes of that group.
  virtual bool IsOpenGroup(int group) const = 0;
};

}  // namespace thornvale
