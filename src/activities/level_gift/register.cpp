/*
 * Adds both level gift views to the class registry passed in, the preview and the claim.
 */
#include "activities/level_gift/views/level_gift_preview.h"
#include "activities/level_gift/views/level_gift_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterLevelGift(ClassRegistry& registry) {
  registry.Add<LevelGiftPreview>();
  registry.Add<LevelGiftView>();
}

}  // namespace thornvale
