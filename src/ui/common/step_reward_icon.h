#pragma once

#include <string>

#include "util/assets_entry.h"

namespace thornvale {

// The picture of one reward of a gift step, as the grid gifts, step gifts and gift bags show it: a
// card pack's or an item's own, and for a currency the step table's picture of it, a small pile for
// a step of one reward, a large one for several.
std::string StepRewardIcon(const AssetsEntry& reward, int rewardCount);

}  // namespace thornvale
