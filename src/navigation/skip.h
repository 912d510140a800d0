#pragma once

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace thornvale {

// Takes the player to where things are got.
class SkipHelper : public RefCounted {
 public:
  bool SkipWithItemId(int itemId, bool useItemSkip, bool tips, bool rankTask);
  void SkipWithCurrency(CurrencyType currency);
};

class Skip {
 public:
  static Ref<SkipHelper> Helper();
};

}  // namespace thornvale
