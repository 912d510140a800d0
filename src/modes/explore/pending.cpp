/*
 * Gives ExploreWorldManager an empty form: Instance returns null, and Init, Dispose and the
 * registration function do nothing.
 */
#include "core/class_registry.h"
#include "modes/explore/explore_world_manager.h"

namespace thornvale {

Ref<ExploreWorldManager> ExploreWorldManager::Instance() { return nullptr; }
void ExploreWorldManager::Init(Handle<Node>, Handle<Node>, bool) {}
void ExploreWorldManager::Dispose() {}

void RegisterPendingModesExplore(ClassRegistry&) {}

}  // namespace thornvale
