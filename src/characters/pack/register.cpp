/*
 * Registers the elf pack's popup, list item, skill line and press button, so that they can be
 * created by type.
 */
#include "characters/pack/buy_elves_building_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterElvesPack(ClassRegistry& registry) {
  registry.Add<BuyElvesBuildingView>();
  registry.Add<BuyElvesBuildingItem>();
  registry.Add<BuyElvesBuildingTips>();
  registry.Add<BuyElvesBuildingTipBtn>();
}

}  // namespace thornvale
