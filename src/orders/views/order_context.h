#pragma once

#include <map>

#include "core/prelude.h"

namespace thornvale {

// What the cells of the order board share.
struct OrderContext : RefCounted {
  int SelectIndex = -1;
  Callback<void(int index, int orderId)> BtnClicked;
  // Where each unlocked cell was last shown, by its index.
  std::map<int, Vec2> CachePos;
};

}  // namespace thornvale
