#include "activities/shop_mall/ship_vip_module.h"
#include "activities/shop_mall/shop_mall_data_module_impl.h"
#include "activities/shop_mall/views/shop_mall_cards.h"
#include "activities/shop_mall/views/shop_mall_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterShopMallShipVip(ClassRegistry& registry) {
  registry.Add<ShipVipModule, IShipVipData>();
  registry.Add<ShopMallDataModuleImpl, IShopMallDataModule>();
  registry.Add<ShopMallView>();
  registry.Add<ShopMallSmallCardView>();
  registry.Add<ShopMallPreferCardView>();
  registry.Add<ShopMallMineCardView>();
}

}  // namespace thornvale
