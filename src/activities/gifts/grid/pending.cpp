/*
 * Answers no, in every case, when asked whether holiday rewards are multiplied.
 */
#include "activities/gifts/grid/grid_gift_data_module.h"

namespace thornvale {

bool GridGiftDataModule::IsHolidayRewardMultiplied() const { return false; }

}  // namespace thornvale
