/*
 * Enters the map's classes in the registry; the tile data module is the one added together with an
 * interface.
 */
#include "core/class_registry.h"
#include "world/map/border_lines.h"
#include "world/tile_data_module.h"

namespace thornvale {

void RegisterWorldMap(ClassRegistry& registry) {
  registry.Add<TileDataModuleImpl, ITileDataModule>();
  registry.Add<WorldTileSurroundLineCure>();
  registry.Add<BorderLine>();
  registry.Add<BorderLine2>();
  registry.Add<WorldTileSurroundLine>();
}

}  // namespace thornvale
