#pragma once

#include <cstdint>

#include "core/prelude.h"

namespace thornvale {

// The islands of other players that the player visits.
class IOtherBuildFarmDataModule {
 public:
  virtual ~IOtherBuildFarmDataModule() = default;

  // Whether that player has barred visits; a check that fails counts as barred.
  virtual Task<bool> CheckInBlack(int64_t uid) = 0;
};

}  // namespace thornvale
