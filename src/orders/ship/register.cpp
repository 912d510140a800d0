#include "core/class_registry.h"
#include "orders/ship/ship_order_boat_view.h"
#include "orders/ship/ship_order_building_view.h"
#include "orders/ship/ship_order_data_module.h"
#include "orders/ship/ship_order_red_views.h"
#include "orders/ship/ship_order_unreceive_item_view.h"
#include "orders/ship/views/ship_order_grid_item.h"
#include "orders/ship/views/ship_order_item.h"
#include "orders/ship/views/ship_order_reward_view.h"
#include "orders/ship/views/ship_order_view.h"
#include "orders/ship/views/ship_vip_view.h"

namespace thornvale {

void RegisterShip(ClassRegistry& registry) {
  registry.Add<ShipOrderDataModule>(3);
  registry.Add<ShipOrderBuildingView>();
  registry.Add<ShipOrderBoatView>();
  registry.Add<ShipOrderRedTipView>();
  registry.Add<ShipOrderRedReceiveView>();
  registry.Add<ShipOrderUnReceiveItemView>();
  registry.Add<ShipOrderView>();
  registry.Add<ShipOrderView_ItemScript>();
  registry.Add<ShipOrderView_GridItemScript>();
  registry.Add<ShipOrderRewardView>();
  registry.Add<ShipOrderRewardItem>();
  registry.Add<ShipVipView>();
}

}  // namespace thornvale
