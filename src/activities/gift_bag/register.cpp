/*
 * Makes the gift-bag data module and its popup known to the class registry it is given.
 */
#include "activities/gift_bag/activity_gift_bag_bean_data_module.h"
#include "activities/gift_bag/views/activity_gift_bag_bean_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterGiftBag(ClassRegistry& registry) {
  registry.Add<ActivityGiftBagBeanDataModule>();
  registry.Add<ActivityGiftBagBeanView>();
}

}  // namespace thornvale
