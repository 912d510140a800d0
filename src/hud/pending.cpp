#include "hud/jump_targets.h"
#include "hud/views/common_view.h"
#include "hud/views/features_view.h"

namespace thornvale {

void OpenJumpTargetInCommonView(GameFunc) {}
void OpenJumpTargetInFeaturesView(GameFunc) {}

Vec3 CommonView::GetCommonTargetPosition(int) { return {}; }

Vec3 FeaturesView::GetCommonTargetPosition(int) { return {}; }

}  // namespace thornvale
