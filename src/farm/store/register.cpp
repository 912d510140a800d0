#include "core/class_registry.h"
#include "farm/store/farm_store_module.h"

namespace thornvale {

void RegisterFarmStore(ClassRegistry& registry) { registry.Add<FarmStoreModule>(); }

}  // namespace thornvale
