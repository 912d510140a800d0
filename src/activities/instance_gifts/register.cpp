/*
 * Adds the classes of the instance gift feature, from the service and module down to the cards and
 * icons, to the ClassRegistry the caller passes in. One call covers them all, and nothing is kept
 * here between calls.
 */
#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/instance_gifts/views/activity_gift_duplicate_items.h"
#include "activities/instance_gifts/views/activity_gift_duplicate_view.h"
#include "activities/instance_gifts/views/biology_icon.h"
#include "activities/instance_gifts/views/three_and_one_gift_icon.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterInstanceGifts(ClassRegistry& registry) {
  registry.Add<ActivityGiftDuplicateService>();
  registry.Add<ActivityGiftDuplicateModule>();
  registry.Add<ActivityGiftDuplicateView>();
  registry.Add<ActivityGiftDuplicateItem>();
  registry.Add<ActivityGiftDuplicateDrog>();
  registry.Add<ActivityGiftDuplicaterewardItem>();
  registry.Add<ThreeAndOneGiftIcon>();
  registry.Add<BiologyIcon>();
}

}  // namespace thornvale
