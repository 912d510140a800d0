/*
 * Adds the feature's classes to the registry: its service, data module, views, cells, flies and
 * HUD icon. The data module is paired with IGenieWishDataModule, through which the icon and cells
 * inject it.
 */
#include "activities/genie_wish/genie_wish_data_impl.h"
#include "activities/genie_wish/views/genie_wish_icon.h"
#include "activities/genie_wish/views/genie_wish_item.h"
#include "activities/genie_wish/views/genie_wish_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterGenieWish(ClassRegistry& registry) {
  registry.Add<GenieWishService>();
  registry.Add<GenieWishDataImpl, IGenieWishDataModule>();
  registry.Add<GenieWishView>();
  registry.Add<GenieWishView_0>();
  registry.Add<GenieWishItem>();
  registry.Add<GenieWishFly>();
  registry.Add<GenieWishIcon>();
}

}  // namespace thornvale
