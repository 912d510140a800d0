#pragma once

namespace thornvale {

// The prosperity that a bought building or skin brings, flown to the island's score.
class ProsperitySys {
 public:
  static void HandleOnBuildPurchase(int cid);
  static void HandleOnSkinPurchase(int skinId);
  // A building that a repair has put on the island.
  static void HandleOnBuildUnlock(int cid);
};

}  // namespace thornvale
