#include "modes/explore/explore_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

int ExploreDataModule::ChapterStreamStatus() const { return 0; }

void RegisterPendingModesExplore(ClassRegistry& registry) {
  registry.AddNeutral<ExploreDataModule>();
}

}  // namespace thornvale
