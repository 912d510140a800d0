#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

using CurrencyAmounts = OrderedMap<CurrencyType, int>;
// The data of EVENT_UPDATE_CURRENCY, EVENT_UPDATE_CURRENCY_HUD and UpdateRefreshHudCurrencies.
using CurrencyList = std::vector<Ref<protos::Currency>>;

Ref<protos::Currency> MakeCurrency(CurrencyType type, int num);
CurrencyList ToCurrencyList(const CurrencyAmounts& amounts);

// The held balances.
class CurrencyData {
 public:
  const CurrencyAmounts& AllCurrencies() const { return _allCurrencies; }
  // Throws for UnKnow, and for experience and satisfaction, which the profile holds.
  int GetCurrencyNum(CurrencyType type) const;

  // Adds each `num`; no balance goes below 0.
  void UpdateData(const CurrencyList& changes);
  // Takes each `totalNum`, silently, and says whether that changed anything.
  bool FixUpdateCurrencyData(const CurrencyList& totals);
  // Takes each `num` as the balance.
  void ResetData(const CurrencyList& balances);
  void Clear() { _allCurrencies.clear(); }

 private:
  CurrencyAmounts _allCurrencies;
};

}  // namespace thornvale
