/*
 * Answers for a wheel's store by passing the wheel's activity type on to the grid gift feature.
 */
#include "activities/wheels/wheel_store.h"

#include <string>

#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/gifts/grid/grid_gift_ids.h"
#include "ui/ui_service.h"

namespace thornvale {

bool WheelStore::Runs(int activityType) {
  return static_cast<bool>(Injected<GridGiftDataImpl>()->GetActivityGridDataByType(activityType));
}

// The count is looked up by the type's decimal text, so type 7 asks for "7".
int WheelStore::Waiting(int activityType) {
  return Injected<GridGiftDataModule>()->GetRedNum(std::to_string(activityType));
}

void WheelStore::Open(int activityType) {
  OpenView(GridGiftViewKeys::KeyGridGiftView, activityType);
}

}  // namespace thornvale
