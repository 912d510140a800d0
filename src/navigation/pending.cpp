#include "navigation/skip.h"

namespace thornvale {

Ref<SkipHelper> Skip::Helper() { return MakeRef<SkipHelper>(); }
bool SkipHelper::SkipWithItemId(int, bool, bool, bool) { return false; }

void SkipHelper::SkipWithCurrency(CurrencyType) {}

}  // namespace thornvale
