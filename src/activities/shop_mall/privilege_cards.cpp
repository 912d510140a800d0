/*
 * Answers the same few questions about four kinds of card by passing each on to the module that
 * keeps that card. MonthCard and GoldMonthCard share one path through the two lookup helpers,
 * while the subscription and the ship VIP are branched off first. That order matters, because the
 * helpers return null for those two and most callers dereference the result unchecked.
 */
#include "activities/shop_mall/privilege_cards.h"

#include "activities/month_card/month_card_data_module.h"
#include "activities/month_card/subscription_month_card_module.h"
#include "activities/shop_mall/ship_vip_data.h"
#include "protos/month_card.h"

namespace thornvale {
namespace {

// Null means that the card is not sold as a pair, which SetHasShowMailIcon relies on to skip it.
MonthCardPairModule* PairOf(PrivilegeCard card) {
  if (card == PrivilegeCard::MonthCard) return Injected<MonthCardDataModule>().Get().get();
  if (card == PrivilegeCard::GoldMonthCard) return Injected<GoldMonthCardDataModule>().Get().get();
  return nullptr;
}

IMonthCardImp* CardsOf(PrivilegeCard card) {
  if (card == PrivilegeCard::MonthCard) return Injected<IMonthCardImp>().Get().get();
  if (card == PrivilegeCard::GoldMonthCard) return Injected<IGoldMonthCardImp>().Get().get();
  return nullptr;
}

bool SubscriptionHeld() { return Injected<ISubScriptionMonthCard>()->HasMonthCard(); }

bool SubscriptionGiftWaits() {
  return !Injected<SubScriptionMonthCardModule>()->HasAlreadyGetGift();
}

}  // namespace

bool PrivilegeCards::HasMonthCard(PrivilegeCard card) {
  if (card == PrivilegeCard::ShipVip) return Injected<IShipVipData>()->HasMonthCard();
  if (card == PrivilegeCard::SubscriptionMonthCard) return SubscriptionHeld();
  return CardsOf(card)->HasMonthCard();
}

// A paired card has a gift waiting as soon as either of its two kinds has one, so the second
// record is looked up only when the first has none.
bool PrivilegeCards::IsCanGet(PrivilegeCard card) {
  if (card == PrivilegeCard::ShipVip) return false;
  if (card == PrivilegeCard::SubscriptionMonthCard) return SubscriptionGiftWaits();
  const MonthCardPairModule& pair = *PairOf(card);
  IMonthCardImp& cards = *CardsOf(card);
  return MonthCardDataExtension::IsFreeReceive(
             cards.GetMonthCardData(static_cast<int>(pair.Pair().first))) ||
         MonthCardDataExtension::IsFreeReceive(
             cards.GetMonthCardData(static_cast<int>(pair.Pair().second)));
}

bool PrivilegeCards::HasUnlock(PrivilegeCard card) {
  if (card == PrivilegeCard::ShipVip) return Injected<IShipVipData>()->HasUnlock();
  if (card == PrivilegeCard::SubscriptionMonthCard)
    return Injected<SubScriptionMonthCardModule>()->IsOpen(0);
  return PairOf(card)->IsCanOpen(0);
}

// The subscription has its own module and no pair, so it passes the second test untouched; for
// ShipVip neither line applies and the call does nothing.
void PrivilegeCards::SetHasShowMailIcon(PrivilegeCard card, bool show) {
  if (card == PrivilegeCard::SubscriptionMonthCard)
    Injected<SubScriptionMonthCardModule>()->SetShowIcon(show);
  if (MonthCardPairModule* pair = PairOf(card)) pair->SetShowIcon(show);
}

}  // namespace thornvale
