#pragma once

#include <functional>
#include <vector>

#include "engine/base/ordered_map.h"
#include "protos/envelope.h"

namespace thornvale {

// Changes of amounts, by item id and by currency type.
struct AmountChanges {
  engine::OrderedMap<int, int> items;
  engine::OrderedMap<int, int> currencies;
};

// What the client holds at the moment.
struct HeldAmounts {
  std::function<int(int cid)> item;
  std::function<int(int type)> currency;
};

// What applying `updates` will really change, given that no amount falls below zero.
AmountChanges EffectOf(const protos::Updates& updates, const HeldAmounts& held);

// Rewrites the items and currencies of the server's `updates` into what is left to apply after
// `predicted`. Totals allow for `unanswered`, the predictions that still await their replies.
void ReduceToCorrections(protos::Updates& updates, const AmountChanges& predicted,
                         const std::vector<AmountChanges>& unanswered, const HeldAmounts& held);

}  // namespace thornvale
