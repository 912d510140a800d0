/*
 * Ties the two help interfaces to the modules that implement them, and registers the reward module
 * and both views by their own types.
 */
#include "characters/mutual/airport_mutual_data_module_impl.h"
#include "characters/mutual/elves_mutual_data_module.h"
#include "characters/mutual/views/airport_mutual_bubble_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterElvesMutual(ClassRegistry& registry) {
  registry.Add<ElvesMutualDataModule, IElvesMutualImp>();
  registry.Add<AirportMutualDataModuleImpl, IAirportMutualDataModule>();
  registry.Add<AirportMutualRewardModule>();
  registry.Add<AirportMutualBubbleView>();
  registry.Add<AirportMutualRewardView>();
}

}  // namespace thornvale
