#include "hud/jump_targets.h"

namespace thornvale {

void OpenJumpTargetInCommonView(GameFunc) {}
void OpenJumpTargetInFeaturesView(GameFunc) {}

}  // namespace thornvale
