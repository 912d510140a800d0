#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

// The player's balances.
class ICurrencyDataModule {
 public:
  virtual ~ICurrencyDataModule() = default;

  virtual int GetCurrencyNum(CurrencyType type) const = 0;
  int GetCurrencyNum(int type) const { return GetCurrencyNum(static_cast<CurrencyType>(type)); }
  // Sets each entry's total to the held balance plus its change.
  virtual void FixCurrencyTotalData(const std::vector<Ref<protos::Currency>>& changes) const = 0;
};

}  // namespace thornvale
