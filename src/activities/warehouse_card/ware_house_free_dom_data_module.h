#pragma once

#include "core/prelude.h"

namespace thornvale {

// The privilege card that lifts the warehouse's limit.
class WareHouseFreeDomDataModule : public RefCounted {
 public:
  int CountDownDays() const;
  // Whether the player's level has reached the card's unlock.
  bool IsOpen() const;
};

}  // namespace thornvale
