#pragma once

#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

class CursorBuilding;

// A building bought in the shop: the shop closes and the building follows the player's finger on
// the island; only the confirmation of its place buys it.
class ShopMallBuilding {
 public:
  static void GeneralCursorBuilding(int shopId, int cid, bool isFirstCreateBuilding);
  static void OnConfirmBtnClick();
  static void OnCancelBtnClick();
  static void OnTurnBtnClick() {}
  static void OnRemoveBtnClick();
  static void Clear();
};

}  // namespace thornvale
