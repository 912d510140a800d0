/*
 * Gives the beach market a module that reports no orders to complete, and registers it as neutral.
 */
#include "core/class_registry.h"
#include "orders/beach_market_data_module.h"

namespace thornvale {
void BeachMarketDataModule::Init() {}
int BeachMarketDataModule::GetCanCompletedOrderCount() const { return 0; }

void RegisterPendingOrders(ClassRegistry& registry) {
  registry.AddNeutral<BeachMarketDataModule>();
}

}  // namespace thornvale
