#include "core/class_registry.h"
#include "modes/explore/explore_data_module.h"
#include "modes/explore/explore_world_manager.h"

namespace thornvale {

int ExploreDataModule::ChapterStreamStatus() const { return 0; }

Ref<ExploreWorldManager> ExploreWorldManager::Instance() { return nullptr; }
void ExploreWorldManager::Init(Handle<Node>, Handle<Node>, bool) {}
void ExploreWorldManager::Dispose() {}

void RegisterPendingModesExplore(ClassRegistry& registry) {
  registry.AddNeutral<ExploreDataModule>();
}

}  // namespace thornvale
