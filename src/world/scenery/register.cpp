/*
 * Enters the scenery's classes into a class registry, each by its class alone and none under an
 * interface. DisplayManager is not among them, although DisplayInView from the same header is: it
 * is a singleton reached through Instance(), not a component of a node.
 */
#include "core/class_registry.h"
#include "world/scenery/display_manager.h"
#include "world/scenery/map_marks.h"
#include "world/scenery/outlines.h"
#include "world/scenery/sea.h"
#include "world/scenery/tap_toys.h"
#include "world/scenery/world_bg_controller.h"

namespace thornvale {

void RegisterScenery(ClassRegistry& registry) {
  registry.Add<Sea>();
  registry.Add<WorldBgController>();
  registry.Add<WorldProspect>();
  registry.Add<CloudMove>();
  registry.Add<AnimalEff>();
  registry.Add<DisplayInView>();
  registry.Add<SortingOrderTag>();
  registry.Add<PlayEffectTimeTag>();
  registry.Add<CONTENT_Text>();
  registry.Add<RandomTile>();
  registry.Add<JellyEffect>();
  registry.Add<SpriteOutline>();
  registry.Add<UGUIImageOutline>();
  registry.Add<Click2Move>();
  registry.Add<Event2Move>();
  registry.Add<Click2Remove>();
  registry.Add<Shaking>();
}

}  // namespace thornvale
