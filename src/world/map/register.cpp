#include "core/class_registry.h"
#include "world/tile_data_module.h"

namespace thornvale {

void RegisterWorldMap(ClassRegistry& registry) {
  registry.Add<TileDataModuleImpl, ITileDataModule>();
}

}  // namespace thornvale
