#pragma once

#include <map>

#include "core/prelude.h"

namespace thornvale {

// What the cells of a delivery board share.
struct OrderContext : RefCounted {
  int SelectIndex = -1;
  Callback<void(int index, int orderId)> BtnClicked;
  // Where each unlocked cell was last shown, by its index; on the beach market, where its two
  // rewards were.
  std::map<int, Vec2> CachePos;
  std::map<int, Vec2> CacheCurrency1Pos;
  std::map<int, Vec2> CacheCurrency2Pos;
};

using BeachMarketContext = OrderContext;

}  // namespace thornvale
