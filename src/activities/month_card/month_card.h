#pragma once

#include <vector>

#include "core/prelude.h"
#include "net/net_callbacks.h"
#include "protos/fwd.h"

namespace thornvale {

// The kinds of privilege card, as the server numbers their records.
enum class MonthCardType {
  GoldCard = 1,
  DiamondCard = 2,
  WareHouseCard = 3,
  GoldMonthCard1 = 4,
  GoldMonthCard2 = 5,
  ADCardVIP = 6,
  ShipVip = 7,
  SubscriptionCard = 8,
};

// A pair of month cards: each sold in the store for some days, and paying a gift each day it runs.
class IMonthCardImp {
 public:
  virtual ~IMonthCardImp() = default;

  // A running card of the pair grants its lasting privilege.
  virtual bool HasMonthCard() const = 0;
  // The record of that kind, the first card's for a kind the pair does not hold; null before any.
  virtual Ref<protos::MonthCardData> GetMonthCardData(int mcType) const = 0;
  virtual void ReqGetMonthCardData() = 0;
  virtual void ReqGetMonthCardReward(int mcType) = 0;
  // Buys the card of that kind; does nothing while a purchase runs.
  virtual void ReqBuyMonthCard(int mcType) = 0;
};

// The two coin month cards.
class IGoldMonthCardImp : public IMonthCardImp {};

namespace MonthCardDataExtension {

// A running card whose gift of the day waits.
bool IsFreeReceive(const Ref<protos::MonthCardData>& record);
// A card that can be bought, or whose gift of the day waits.
bool IsPurchasable(const Ref<protos::MonthCardData>& record);

// Asks the server for the records of every card, and for the gift of the day of one kind.
void RequestCards();
void RequestGift(int mcType, ErrorCallback refused = {});
// Of the records, the last one of the kind; else the one held so far.
Ref<protos::MonthCardData> CardOfKind(const std::vector<Ref<protos::MonthCardData>>& cards,
                                      int mcType, Ref<protos::MonthCardData> held);

}  // namespace MonthCardDataExtension

}  // namespace thornvale
