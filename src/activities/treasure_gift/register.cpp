#include "activities/treasure_gift/views/treasure_gift_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterTreasureGift(ClassRegistry& registry) {
  registry.Add<TreasureGiftView>();
  registry.Add<TreasureRewardPopUp>();
}

}  // namespace thornvale
