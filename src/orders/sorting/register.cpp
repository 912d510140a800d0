/*
 * Adds the three depth-sorting components to the registry that the caller passes in.
 */
#include "core/class_registry.h"
#include "orders/sorting/depth_orders.h"

namespace thornvale {

void RegisterDepthOrders(ClassRegistry& registry) {
  registry.Add<AutoCloudOrder>();
  registry.Add<DynamicBuildingOrder>();
  registry.Add<DynamicElfOrder>();
}

}  // namespace thornvale
