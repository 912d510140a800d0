/*
 * Registers the pier's data module, its views and its boat classes with the class registry in one
 * call.
 */
#include "characters/pier/elves_ai_view.h"
#include "characters/pier/elves_boat.h"
#include "characters/pier/elves_data_module_impl.h"
#include "characters/pier/views/all_timeline_test.h"
#include "characters/pier/views/elves_feed_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterPier(ClassRegistry& registry) {
  // Names the interface beside the class, as ElvesFeedView asks Injected for IElvesDataModuleImp.
  registry.Add<ElvesDataModule, IElvesDataModuleImp>(-2);
  registry.Add<ElvesFeedView>();
  registry.Add<ElvesOrder>();
  registry.Add<ElvesAIView111>();
  registry.Add<ElvesBoat111>();
  registry.Add<ElvesFishTimeLineTest>();
  registry.Add<AllTimelineTest>();
}

}  // namespace thornvale
