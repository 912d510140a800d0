/*
 * Gives two views an empty InitHostedButtons, so calling it on either one does nothing.
 */
#include "hud/jump_targets.h"
#include "hud/views/common_view.h"
#include "hud/views/features_view.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "hud/views/hud_main.h"

namespace thornvale {

void CommonView::InitHostedButtons() {}

void FeaturesView::InitHostedButtons() {}

}  // namespace thornvale
