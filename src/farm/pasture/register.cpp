/*
 * Enters the pasture's data module, its view and the view's item scripts in the class registry.
 */
#include "core/class_registry.h"
#include "farm/pasture/feed_cow_data_module_impl.h"
#include "farm/pasture/views/farm_cow_cow_item_script.h"
#include "farm/pasture/views/farm_cow_feed_state_tips_script.h"
#include "farm/pasture/views/farm_cow_food_item_script.h"
#include "farm/pasture/views/feed_cow_view.h"
#include "farm/pasture/views/feed_cow_view_goods_tips_script.h"
#include "farm/pasture/views/feed_view_food_item_script.h"

namespace thornvale {

void RegisterPastures(ClassRegistry& registry) {
  // Registered with its interface as well: most pasture code resolves IFeedCowDataModule, while
  // the prediction's undo resolves the implementation to reach Restore.
  registry.Add<FeedCowDataModuleImpl, IFeedCowDataModule>();
  registry.Add<FeedCowView>();
  registry.Add<FarmCow_CowItemScript>();
  registry.Add<FarmCow_FoodItemScript>();
  registry.Add<FarmCow_FeedStateTipsScript>();
  registry.Add<FeedCowView_GoodsTipsScript>();
  registry.Add<FeedView_FoodItemScript>();
}

}  // namespace thornvale
