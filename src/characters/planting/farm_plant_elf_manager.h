#pragma once

#include <vector>
#include "core/singleton.h"
#include "farm/crops/crop_batches.h"

namespace thornvale {

// Sends elves to the plots that have just been planted.
class FarmPlantElfManager : public Singleton<FarmPlantElfManager> {
 public:
  void AddPlantFarm(std::vector<TempPlantCls> plots);
};

}  // namespace thornvale
