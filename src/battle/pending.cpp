/*
 * Gives the mask controller's two methods and the pending registration empty bodies, so calling
 * them changes nothing.
 */
#include "battle/boss/battle_boss_mask_controller.h"
#include "core/class_registry.h"

namespace thornvale {

void BattleBossMaskController::MaskAll(int) {}

void BattleBossMaskController::SetSlitCallback(Callback<>) {}

void RegisterPendingBattle(ClassRegistry&) {}

}  // namespace thornvale
