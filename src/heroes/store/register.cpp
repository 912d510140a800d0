/*
 * Adds the classes of two hero stores, the packs offered to a team and the paged gift packages, to
 * the given registry.
 */
#include "core/class_registry.h"
#include "heroes/store/buy_warrior_in_team_view.h"
#include "heroes/store/role_list_store_view.h"

namespace thornvale {

void RegisterHeroStore(ClassRegistry& registry) {
  registry.Add<BuyWarriorInTeamView>();
  registry.Add<BuyWarriorInTeamItem>();
  registry.Add<BuyWarriorInTeamTips>();
  registry.Add<BuyWarriorInTeamTipBtn>();
  registry.Add<RoleListStoreView>();
  registry.Add<RoleListStoreItem>();
}

}  // namespace thornvale
