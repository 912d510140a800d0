#pragma once

namespace thornvale {

// The offers that now stand behind the golden-key and the gold-brick gift; 0 for none.
struct PurchaseIdGiftTYPE {
  static int JinyaoshiGift();
  static int JinzhuanGift();
};

}  // namespace thornvale
