/*
 * Adds the hole, circle veil and overlay components to the class registry, each under its own
 * class alone.
 */
#include "core/class_registry.h"
#include "guide/pointers/hole_mask.h"

namespace thornvale {

void RegisterGuidePointers(ClassRegistry& registry) {
  registry.Add<HoleMask>();
  registry.Add<HoleText>();
  registry.Add<HoleImage>();
  registry.Add<EventPenetrate>();
  registry.Add<CircleShaderController>();
  registry.Add<NewGuide>();
}

}  // namespace thornvale
