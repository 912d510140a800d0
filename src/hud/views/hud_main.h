#pragma once

#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

// The HUD's counters.
class hud_main : public BaseHudCurrency {
 public:
  // Shows that much less of the currency, until RefreshHudCurrencies brings back the id.
  static int AddCacheDropCurrencies(CurrencyType type, int amount);
  // Shows a cost as spent before its request is sent.
  static void InsertBeforehandCurrency(CurrencyType type, int amount);
  // Of the energy icon; zero for any other currency.
  Vec3 GetTargetPos(CurrencyType type) const;
};

}  // namespace thornvale
