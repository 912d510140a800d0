#include "core/class_registry.h"
#include "orders/market/market_data_module_impl.h"
#include "orders/market/views/market_view.h"
#include "orders/market/views/select_item_view.h"
#include "orders/market/views/wishing_well_view.h"

namespace thornvale {

void RegisterMarket(ClassRegistry& registry) {
  registry.Add<MarketDataModuleImpl, IMarketDataModule>();
  registry.Add<MarketView>();
  registry.Add<MarketViewTips>();
  registry.Add<WishingWellView>();
  registry.Add<SelectItemView>();
}

}  // namespace thornvale
