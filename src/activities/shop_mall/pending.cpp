#include "activities/shop_mall/privilege_cards.h"
#include "core/class_registry.h"

namespace thornvale {

bool PrivilegeCards::SubscriptionHeld() { return false; }
bool PrivilegeCards::SubscriptionGiftWaits() { return false; }

void RegisterPendingActivitiesShopMall(ClassRegistry&) {}

}  // namespace thornvale
