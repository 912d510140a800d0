/*
 * Registers the achievement module through AddNeutral, with a claimable count that is always zero.
 */
#include "account/achievements/achievement_module.h"
#include "core/class_registry.h"

namespace thornvale {

int AchievementModule::cancompleteNum() const { return 0; }

void RegisterPendingAchievements(ClassRegistry& registry) {
  registry.AddNeutral<AchievementModule>();
}

}  // namespace thornvale
