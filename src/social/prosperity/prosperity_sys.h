#pragma once

namespace thornvale {

// The prosperity that a bought building or skin, or a repaired building, brings, flown to the
// HUD's score. The score itself comes from the server with the player's record.
class ProsperitySys {
 public:
  static void HandleOnBuildPurchase(int itemId);
  static void HandleOnSkinPurchase(int skinId);
  // A building that a repair has put on the island.
  static void HandleOnBuildUnlock(int buildId);
  static void handleDrop(int dropCount);
};

}  // namespace thornvale
