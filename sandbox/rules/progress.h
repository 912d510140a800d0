#pragma once

#include "sandbox/rules/building_records.h"

// What a player has done, raised by the features where it happens for those that count it, such
// as the main tasks. Buildings that are built or upgraded raise BuildingAdded and BuildingUpgraded.
namespace sandbox {

struct CropPlanted {
  int cropCid;
};
struct CropReaped {
  int cropCid;
  int count;
};
// Goods taken from a factory or a pasture.
struct GoodsCollected {
  int itemId;
  int count;
};
struct OrderFilled {
  int orderId;
};

// A counted task's count toward its target, and its state in the numbers of the feature's records.
struct CountedTask {
  int curNum = 0;
  int state = 1;

  void Fields(auto& visit) {
    visit("curNum", curNum);
    visit("state", state);
  }
};

}  // namespace sandbox
