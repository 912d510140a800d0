#include "activities/shop_mall/ship_vip_module.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterShopMallShipVip(ClassRegistry& registry) {
  registry.Add<ShipVipModule, IShipVipData>();
}

}  // namespace thornvale
