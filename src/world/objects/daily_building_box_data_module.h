#pragma once

#include "core/prelude.h"

namespace thornvale {

// The box that an elf drops on a free cell now and then.
class IDailyBuildingBoxDataModule {
 public:
  virtual ~IDailyBuildingBoxDataModule() = default;

  // Asks for a box from the elf `sid`; false during the cooldown, or if the cell is not free.
  virtual bool TryCreateBox(int sid, Vec3i cellPos) = 0;
};

}  // namespace thornvale
