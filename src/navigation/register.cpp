/*
 * Registers ItemSourcesService in the class registry under its interface, IItemSources.
 */
#include "core/class_registry.h"
#include "navigation/item_sources_service.h"

namespace thornvale {

void RegisterNavigation(ClassRegistry& registry) {
  registry.Add<ItemSourcesService, IItemSources>();
}

}  // namespace thornvale
