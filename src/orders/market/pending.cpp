/*
 * Registers a neutral market module through AddNeutral, one that overrides nothing but GetRedNode
 * and reports 0 there.
 */
#include "core/class_registry.h"
#include "orders/market/market_data_module.h"

namespace thornvale {
namespace {

struct PendingMarketDataModule : RefCounted, IMarketDataModule {
  int GetRedNode() const override { return 0; }
};

}  // namespace

void RegisterPendingMarket(ClassRegistry& registry) {
  registry.AddNeutral<PendingMarketDataModule, IMarketDataModule>();
}

}  // namespace thornvale
