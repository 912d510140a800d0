#pragma once

#include "config/row_index.h"
#include "core/singleton.h"
#include "tables/Currency.h"
#include "util/assets_entry.h"

namespace thornvale {

// The rows of Currency_currency by currency type, which is not the table's key.
class CurrencyCfg : public Singleton<CurrencyCfg> {
 public:
  CurrencyCfg();

  // Throws std::out_of_range for a type without a row.
  Ref<Currency_currency> GetById(int id) const;
  Ref<Currency_currency> GetById(CurrencyType type) const {
    return GetById(static_cast<int>(type));
  }
  bool Has(int id) const { return _byType.contains(id); }

 private:
  RowMap<Currency_currency> _byType;
};

}  // namespace thornvale
