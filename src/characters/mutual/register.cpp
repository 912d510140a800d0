#include "characters/mutual/elves_mutual_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterElvesMutual(ClassRegistry& registry) {
  registry.Add<ElvesMutualDataModule, IElvesMutualImp>();
}

}  // namespace thornvale
