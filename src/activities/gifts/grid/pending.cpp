#include "activities/gifts/grid/grid_activity_modules.h"
#include "activities/gifts/grid/grid_gift_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

bool GridGiftDataModule::HasActivity22Tips() const { return false; }
int GridGiftDataModule::GetRedNum(const std::string&) const { return 0; }

bool GridGiftDataModule::HasActivity22Open() const { return false; }
bool GridGiftDataModule::IsHolidayRewardMultiplied() const { return false; }
Ref<ActivityGridData> GridGiftDataModule::GetActivityGridDataByType(ActivityType) const {
  return nullptr;
}
int ThreegridactivityModule::GetRedNum(const std::string&) const { return 0; }
bool ThreegridactivityModule::IsShow() const { return false; }
int SixgridactivityModule::GetRedNum(const std::string&) const { return 0; }
bool SixgridactivityModule::IsShow() const { return false; }

void RegisterPendingGridGifts(ClassRegistry& registry) {
  registry.AddNeutral<GridGiftDataModule>();
  registry.AddNeutral<ThreegridactivityModule>();
  registry.AddNeutral<SixgridactivityModule>();
}

}  // namespace thornvale
