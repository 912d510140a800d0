#include "core/class_registry.h"
#include "modes/explore/explore_data_module.h"

namespace thornvale {

void RegisterModesExplore(ClassRegistry& registry) { registry.Add<ExploreDataModule>(); }

}  // namespace thornvale
