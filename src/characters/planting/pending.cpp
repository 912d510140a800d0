/*
 * Accepts the newly planted plots and returns without acting on them.
 */
#include "characters/planting/farm_plant_elf_manager.h"

namespace thornvale {

void FarmPlantElfManager::AddPlantFarm(std::vector<TempPlantCls>) {}

}  // namespace thornvale
