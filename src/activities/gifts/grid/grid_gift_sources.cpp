/*
 * Looks for an item type among the steps now on show in the global grid and, when one of them
 * gives it, opens the operating centre at that grid. The result tells whether the view was opened.
 */
#include "activities/gifts/grid/grid_gift_sources.h"

#include <algorithm>

#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/gifts/grid/grid_gift_ids.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/game_app.h"
#include "tables/GiftGrid.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {

bool SkipGridGiftWithItemType(AssetsType ItemType) {
  const auto grids = GameApp::Resolve<GridGiftDataModule>();
  if (!grids ||
      !Injected<ILimitTimeActivityImp>()->IsActivityTypeStarting(ActivityType::GlobalGiftGrid))
    return false;
  const Ref<ActivityGridData> grid = grids->GetActivityGridDataByType(ActivityType::GlobalGiftGrid);
  if (!grid) return false;
  const auto ofType = [ItemType](const AssetsEntry& reward) { return reward.type == ItemType; };
  // Searches the shown window, not the whole ladder, so a step further on does not count.
  for (const Ref<GiftGrid_Data>& row : grid->uigiftDataList) {
    // A step's Item can hold several rewards; one of the wanted type is enough.
    if (!row || std::ranges::none_of(CovertToMultAssets(row->Item), ofType)) continue;
    OpenView("OperatingCenterView",
             OperatingCenterViewData{.uitype = OperatingUIType::ActivityCollectionUI,
                                     .itemtype = GridGiftRows::GridGiftAll,
                                     .uiData = static_cast<int>(ActivityType::GlobalGiftGrid)});
    // Returning at the first match keeps the view from being opened twice.
    return true;
  }
  return false;
}

}  // namespace thornvale
