#include "buildings/tips/bubble_list_items.h"
#include "buildings/tips/feed_order_bubble.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterBubbles(ClassRegistry& registry) {
  registry.Add<RedItemList_FactoryItemScript>();
  registry.Add<RedItemList_ItemScript>();
  registry.Add<Red_FeedOrder>();
}

}  // namespace thornvale
