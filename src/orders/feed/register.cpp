/*
 * Adds the feed order module to the class registry with its interface.
 */
#include "core/class_registry.h"
#include "orders/feed/feed_order_data_module.h"

namespace thornvale {

void RegisterFeedOrders(ClassRegistry& registry) {
  registry.Add<FeedOrderDataModule, IFeedOrderImp>();
}

}  // namespace thornvale
