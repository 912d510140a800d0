#pragma once

#include <vector>

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace thornvale {

class ItemData;

// Takes the player to where things are got.
class SkipHelper : public RefCounted {
 public:
  bool SkipWithItemId(int itemId, bool useItemSkip, bool tips, bool rankTask);
  void SkipWithCurrency(CurrencyType currency);
  bool SkipInstanceItemABJump(const Ref<ItemData>& item);
  void SkipGodKeyAndProp(const std::vector<int>& itemIds);
  bool GotoWareHouse();
  bool SkipMajorCityBuildingCanUpLvCostBagMat();
};

class Skip {
 public:
  static Ref<SkipHelper> Helper();
};

}  // namespace thornvale
