#include "activities/battle_pass/battle_pass_data_module.h"
#include "activities/battle_pass/views/battle_pass_pay_reward_view.h"
#include "activities/battle_pass/views/battle_pass_view.h"
#include "activities/battle_pass/views/rebate_view_vi_bg.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterBattlePass(ClassRegistry& registry) {
  registry.Add<BattlePassDataModule>();
  registry.Add<BattlePassView>();
  registry.Add<BattlePassPayRewardView>();
  registry.Add<BattlePassView_PassPortItem>();
  registry.Add<BattlePassView_PassPortStartItem>();
  registry.Add<BattlePassView_PassPortEndItem>();
  registry.Add<RebateView_ViBg>();
  registry.Add<ScrapsRebateView_ViBg>();
}

}  // namespace thornvale
