#include "core/class_registry.h"
#include "heroes/store/buy_warrior_in_team_view.h"

namespace thornvale {

void RegisterHeroStore(ClassRegistry& registry) {
  registry.Add<BuyWarriorInTeamView>();
  registry.Add<BuyWarriorInTeamItem>();
  registry.Add<BuyWarriorInTeamTips>();
  registry.Add<BuyWarriorInTeamTipBtn>();
}

}  // namespace thornvale
