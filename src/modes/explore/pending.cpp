#include "core/class_registry.h"
#include "modes/explore/explore_data_module.h"

namespace thornvale {

int ExploreDataModule::ChapterStreamStatus() const { return 0; }

void RegisterPendingModesExplore(ClassRegistry& registry) {
  registry.AddNeutral<ExploreDataModule>();
}

}  // namespace thornvale
