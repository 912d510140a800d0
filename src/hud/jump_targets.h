#pragma once

#include "core/goto_manager.h"

namespace thornvale {

// Have the open "CommonView" and "FeaturesView" open the feature that a jump leads to.
void OpenJumpTargetInCommonView(GameFunc target);
void OpenJumpTargetInFeaturesView(GameFunc target);

}  // namespace thornvale
