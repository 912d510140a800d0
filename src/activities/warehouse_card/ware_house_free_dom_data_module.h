#pragma once

#include "core/prelude.h"

namespace thornvale {

// The privilege card that lifts the warehouse's limit.
class WareHouseFreeDomDataModule : public RefCounted {
 public:
  int CountDownDays() const;
  // Whether the player's level has reached the card's unlock.
  bool IsOpen() const;
  // Whether the card has something for the player to look at.
  bool HaveRed(int param) const;
  // Whether the card is at its top level.
  bool IsMax() const;
  // The room that the card's level gives, and the free part of it.
  int GetWareHouseLimit() const;
  int GetFreeNum() const;
};

}  // namespace thornvale
