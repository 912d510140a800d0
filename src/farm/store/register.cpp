/*
 * Adds the store's data module, its view, its toggle and cell scripts and the population notice to
 * the class registry.
 */
#include "core/class_registry.h"
#include "farm/store/farm_store_module.h"
#include "farm/store/views/farm_store_item.h"
#include "farm/store/views/farm_store_view.h"

namespace thornvale {

void RegisterFarmStore(ClassRegistry& registry) {
  registry.Add<FarmStoreModule>();
  registry.Add<FarmStoreView>();
  registry.Add<FarmStore_ToggleScript>();
  registry.Add<FarmStoreItem>();
  registry.Add<FarmStoreNoPoepleView>();
}

}  // namespace thornvale
