#include "activities/gifts/grid/grid_gift_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterGridGifts(ClassRegistry& registry) {
  registry.Add<GridGiftDataModule, GridGiftDataImpl>();
}

}  // namespace thornvale
