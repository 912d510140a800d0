/*
 * Registers the beach data module under its interface, and the fish group component by itself.
 */
#include "core/class_registry.h"
#include "world/beach/beach_data_module_impl.h"
#include "world/beach/fish_group_controller.h"

namespace thornvale {

void RegisterBeach(ClassRegistry& registry) {
  registry.Add<BeachDataModuleImpl, IBeachDataModule>();
  registry.Add<FishGroupObject>();
}

}  // namespace thornvale
