#pragma once

#include <string>

#include "tables/fwd.h"

namespace thornvale {

// What a plot's buffs and card slots make of a crop's growing time and of its yield.
int BuffedGrowingSeconds(const std::string& plotSid, const Crop_Crop& crop);
int BuffedHarvestCount(const std::string& plotSid, int count);

}  // namespace thornvale
