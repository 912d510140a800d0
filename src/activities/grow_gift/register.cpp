/*
 * Adds the grow gifts' modules, page, carousel, view and icon to the class registry, the data
 * module also serving as the implementation of IGrowGiftDataImpl.
 */
#include "activities/grow_gift/grow_gift_data_module.h"
#include "activities/grow_gift/views/grow_gift_icon.h"
#include "activities/grow_gift/views/grow_gift_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterGrowGift(ClassRegistry& registry) {
  registry.Add<GrowGiftUpdateModule>();
  registry.Add<GrowGiftDataModule, IGrowGiftDataImpl>();
  registry.Add<GrowGiftView>();
  registry.Add<GrowGiftViewItem>();
  registry.Add<GrowGiftDrog>();
  registry.Add<GrowGiftIcon>();
}

}  // namespace thornvale
