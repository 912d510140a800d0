#pragma once

#include <array>

#include "core/storage_tag.h"

namespace thornvale {

// The offers that now stand behind the golden-key and the gold-brick gift of the paid warehouse,
// chosen by rule from a counter of each player and, for the gold bricks, the player's tag; 0 for
// none. Each read chooses afresh.
struct PurchaseIdGiftTYPE {
  static constexpr std::array<int, 3> JinyaoGiftSort = {2, 1, 1};
  static constexpr std::array<int, 4> JinzhuanGiftSort = {1, 2, 2, 3};

  static int JinyaoshiGift();
  static int JinzhuanGift();
  // The rule group of each gift for a count of offers shown and not bought.
  static int JinyaoGroup(int shownNotBought);
  static int JinzhuanGroup(int shownNotBought);
};

}  // namespace thornvale
