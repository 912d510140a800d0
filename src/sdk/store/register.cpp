/*
 * Adds PurchaseLoading to the class registry passed in.
 */
#include "core/class_registry.h"
#include "sdk/store/purchase_loading.h"

namespace thornvale {

void RegisterSdkStore(ClassRegistry& registry) { registry.Add<PurchaseLoading>(); }

}  // namespace thornvale
