#pragma once

#include "core/prelude.h"

namespace thornvale {

// The ranking seasons.
class IRankingCenterModule {
 public:
  virtual ~IRankingCenterModule() = default;

  virtual bool IsOpen() const = 0;
  // 0 without exchanges today, 2 when the player can pay for one, else 1.
  virtual int GetBuildingPopupState() const = 0;
};

}  // namespace thornvale
