#pragma once

#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "util/assets_entry.h"

namespace thornvale {

// The currencies whose amount a feature keeps in place of the currency module, filled from the
// features' register.cpp; `ICurrencyDataModule::GetCurrencyNum` asks them.
class CurrencyCounts : public Singleton<CurrencyCounts> {
 public:
  using Count = int (*)();

  // A later count of the same currency takes the place of the earlier.
  void Add(CurrencyType currency, Count count) { _counts[currency] = count; }
  // Null for a currency that the currency module keeps itself.
  Count Find(CurrencyType currency) const {
    const Count* count = _counts.Find(currency);
    return count ? *count : nullptr;
  }

 private:
  OrderedMap<CurrencyType, Count> _counts;
};

}  // namespace thornvale
