#pragma once

#include "core/prelude.h"

namespace thornvale {

struct AdData;
struct MonthlyPass_Data;

// The card that spares the player the ads.
class IADVIPImp {
 public:
  virtual ~IADVIPImp() = default;

  virtual bool isADVIP() const = 0;
  // Whether the card would be offered in place of the next ad; opens nothing.
  virtual bool isCanShowADVIP() = 0;
  // It is on sale, and the player has none.
  virtual bool isHaveVipEntrance() const = 0;
  // Whether the card's offer opened in place of the ad.
  virtual bool isShowADVIP(const AdData& ad) = 0;
  // Counts an ad asked for, and forgets the ads watched in a row.
  virtual void CountShowAd() = 0;
  virtual void ResetAdSuccessCount() = 0;
  // Buys the card of that offer; once bought, the ad that led to the offer is granted.
  virtual void ReqBuyMonthCard(const Ref<MonthlyPass_Data>& row, const AdData& ad) = 0;

  // The caps on ads: a calendar day's, and a window's of so many hours.
  virtual int showADMax_Day() const = 0;
  virtual int showADMax_Hour() const = 0;
  virtual int showADHour_Hour() const = 0;
};

}  // namespace thornvale
