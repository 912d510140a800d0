#include "core/class_registry.h"
#include "world/beach/beach_data_module_impl.h"

namespace thornvale {

void RegisterBeach(ClassRegistry& registry) {
  registry.Add<BeachDataModuleImpl, IBeachDataModule>();
}

}  // namespace thornvale
