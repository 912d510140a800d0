/*
 * Registers the treasure gift view and the popup that NoteTreasures opens.
 */
#include "core/class_registry.h"
#include "player/treasure/views/treasure_gift_view.h"

namespace thornvale {

void RegisterTreasureGift(ClassRegistry& registry) {
  registry.Add<TreasureGiftView>();
  registry.Add<TreasureRewardPopUp>();
}

}  // namespace thornvale
