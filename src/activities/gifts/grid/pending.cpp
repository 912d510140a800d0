#include "activities/gifts/grid/grid_activity_modules.h"
#include "activities/gifts/grid/grid_gift_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

bool GridGiftDataModule::IsHolidayRewardMultiplied() const { return false; }
int ThreegridactivityModule::GetRedNum(const std::string&) const { return 0; }
bool ThreegridactivityModule::IsShow() const { return false; }
int SixgridactivityModule::GetRedNum(const std::string&) const { return 0; }
bool SixgridactivityModule::IsShow() const { return false; }

void RegisterPendingGridGifts(ClassRegistry& registry) {
  registry.AddNeutral<ThreegridactivityModule>();
  registry.AddNeutral<SixgridactivityModule>();
}

}  // namespace thornvale
