#include "core/class_registry.h"
#include "orders/beach_market_data_module.h"
#include "orders/order_data_module.h"
#include "orders/order_panel_entity.h"
#include "orders/views/board_view.h"

namespace thornvale {

void RegisterOrders(ClassRegistry& registry) {
  registry.Add<OrderDataModule>();
  registry.Add<BeachMarketDataModule>();
  registry.Add<OrderView>();
  registry.Add<BeachMarketView>();
  registry.Add<OrderPanelEntity>();
}

}  // namespace thornvale
