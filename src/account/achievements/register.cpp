/*
 * Registers the achievement module, its list view and its tip toast with the class registry.
 */
#include "account/achievements/achievement_module.h"
#include "account/achievements/views/achievement_views.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterAchievements(ClassRegistry& registry) {
  registry.Add<AchievementModule>();
  registry.Add<AchievementView>();
  registry.Add<AchievementTipView>();
}

}  // namespace thornvale
