#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/gifts/grid/views/grid_gift_items.h"
#include "activities/gifts/grid/views/grid_gift_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterGridGifts(ClassRegistry& registry) {
  registry.Add<GridGiftDataModule, GridGiftDataImpl>();
  registry.Add<GridGiftView>();
  registry.Add<GridGiftView_GiftItem>();
  registry.Add<GridGiftView_RewardItem>();
}

}  // namespace thornvale
