#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// The first row of the card table for that kind of card, or null.
Ref<MonthlyPass_Data> FirstPassOfKind(int type);

// The ship VIP, the privilege card of the orders: it has no gift of the day, and what it gives
// is only that it is held.
class IShipVipData {
 public:
  static constexpr int kCardType = 7;

  virtual ~IShipVipData() = default;

  // The player's level has opened the card for sale.
  virtual bool HasUnlock() const = 0;
  virtual bool HasMonthCard() const = 0;
  // The card's record as the server last sent it; null before any.
  virtual Ref<protos::MonthCardData> GetMonthCardData() const = 0;
  virtual void ReqGetMonthCardData() = 0;
  virtual void ReqGetMonthCardReward(int mcType) = 0;
  // Buys the card of that kind; does nothing while a purchase runs.
  virtual void ReqBuyMonthCard(int mcType) = 0;
};

}  // namespace thornvale
