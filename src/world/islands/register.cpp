/*
 * Registers the island data module under its interface so that it can be injected.
 */
#include "core/class_registry.h"
#include "world/islands/island_data_module.h"

namespace thornvale {

void RegisterIslands(ClassRegistry& registry) {
  registry.Add<IslandDataModuleImpl, IIslandDataModule>();
}

}  // namespace thornvale
