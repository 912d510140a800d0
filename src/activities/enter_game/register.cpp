/*
 * Registers the popup chain and the reward queue, each under the interface by which other features
 * reach it.
 */
#include "activities/enter_game/enter_game_popup_module.h"
#include "activities/enter_game/reward_popup.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterEnterGamePopups(ClassRegistry& registry) {
  registry.Add<EnterGamePopupModule, IEnterGamePopupImpl>();
  registry.Add<RewardPopupImpl, IRewardPopupModule>();
}

}  // namespace thornvale
