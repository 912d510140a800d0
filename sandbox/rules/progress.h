#pragma once

#include "sandbox/rules/building_records.h"
#include "sandbox/server/feature.h"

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
// A thing to clear, such as a tree or a rock, cleared by hand or by a blast.
struct ThingCleared {
  int cid;
};
// A fish landed at the cove.
struct FishLanded {
  int fishId;
};
// The player sailed to an island.
struct IslandEntered {
  int instanceId;
};
// A like given to another's island.
struct LikeGiven {
  int64_t owner;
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

// The kinds of counted task that plantings, harvests and goods, and board orders advance, as the
// task tables number them.
inline constexpr int kPlantingTask = 1;
inline constexpr int kGetItemTask = 2;
inline constexpr int kOrderTask = 11;

// Hooks that hand each harvest and collection of goods to a feature's
// `count(player, kind, target, amount)` as a task of that kind, the item gained being the target.
template <void (*count)(Player&, int kind, int target, int amount), int kind>
void CountGains(Registry& registry) {
  registry.On(+[](Player& player, CropReaped& reaped) {
    count(player, kind, reaped.cropCid, reaped.count);
  });
  registry.On(+[](Player& player, GoodsCollected& collected) {
    count(player, kind, collected.itemId, collected.count);
  });
}

// Hooks that hand each planting, harvest, collection of goods and board order to a feature's
// `count(player, kind, target, amount)`, by those kinds.
template <void (*count)(Player&, int kind, int target, int amount)>
void CountFarmProgress(Registry& registry) {
  registry.On(+[](Player& player, CropPlanted& planted) {
    count(player, kPlantingTask, planted.cropCid, 1);
  });
  CountGains<count, kGetItemTask>(registry);
  registry.On(+[](Player& player, OrderFilled&) { count(player, kOrderTask, 0, 1); });
}

}  // namespace sandbox
