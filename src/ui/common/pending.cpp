#include "ui/common/tips/reward_tips.h"

namespace thornvale {

// No reward tooltip is shown yet, so there is none to put away.
void RewardTips::Close() {}

}  // namespace thornvale
