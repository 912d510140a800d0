/*
 * Supplies a registration hook that adds nothing to the registry.
 */
#include "core/class_registry.h"

namespace thornvale {

void RegisterPendingActivitiesShopMall(ClassRegistry&) {}

}  // namespace thornvale
