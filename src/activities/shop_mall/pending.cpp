#include "activities/shop_mall/privilege_cards.h"
#include "activities/shop_mall/ship_vip_data.h"
#include "core/class_registry.h"

namespace thornvale {

// Of the cards only the ship VIP is sold yet.
bool PrivilegeCards::HasMonthCard(PrivilegeCard card) {
  return card == PrivilegeCard::ShipVip && Injected<IShipVipData>()->HasMonthCard();
}
bool PrivilegeCards::IsCanGet(PrivilegeCard) { return false; }
bool PrivilegeCards::HasUnlock(PrivilegeCard card) {
  return card == PrivilegeCard::ShipVip && Injected<IShipVipData>()->HasUnlock();
}
void PrivilegeCards::SetHasShowMailIcon(PrivilegeCard, bool) {}

void RegisterPendingActivitiesShopMall(ClassRegistry&) {}

}  // namespace thornvale
