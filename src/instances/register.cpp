#include "core/class_registry.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "instances/balloon/views/ballon_duplicate_task_view.h"
#include "instances/balloon/views/choose_hero_view.h"
#include "instances/duplicates/duplicate_gift_ui_item.h"
#include "instances/duplicates/time_limit_duplicate_award_view.h"
#include "instances/duplicates/time_limit_duplicate_delay_view.h"
#include "instances/duplicates/time_limit_duplicate_rank_list.h"
#include "instances/duplicates/time_limit_duplicate_show_view.h"
#include "instances/entry/instance_entry_item.h"
#include "instances/entry/instance_entry_toggle.h"
#include "instances/entry/instance_entry_view.h"
#include "instances/entry/instance_finish_reward_tips.h"
#include "instances/instance_data_module_impl.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "instances/views/instance_function_view.h"

namespace thornvale {

void RegisterInstances(ClassRegistry& registry) {
  registry.Add<InstanceDataModuleImpl, IInstanceDataModule, ICurrentIsland>();
  registry.Add<TimeLimitDuplicateDataModule>();
  registry.Add<BallonDuplicateDataModule>();
  registry.Add<BallonDuplicateTaskView>();
  registry.Add<BallonDuplicateTaskItem>();
  registry.Add<ChooseHeroView>();
  registry.Add<InstanceFunctionView>();
  registry.Add<InstanceCameraEffectView>();
  registry.Add<InstanceEntryView>();
  registry.Add<DuplicateGiftUIItem>();
  registry.Add<TimeLimitDuplicateAwardView>();
  registry.Add<TimeLimitDuplicateDelayView>();
  registry.Add<TimeLimitDuplicateShowView>();
  registry.Add<TimeLimitDuplicateItem>();
  registry.Add<TimeLimitDuplicateAwardEnScroll>();
  registry.Add<TimeLimitDuplicateAwardItem>();
  registry.Add<TimeLimiteDuplicateRankEnScroll>();
  registry.Add<TimeLimitDuplicateRankItem>();
  registry.Add<InstanceEntryItem>();
  registry.Add<InstanceEntryToggle>();
  registry.Add<InstanceEntryToggleClosed>();
  registry.Add<InstanceFinishRewardTips>();
  registry.Add<InstanceFinishRewardTipsComponent>();
  registry.Add<InstanceFinishCardTipsComponent>();
  registry.Add<InstanceFinishItemTipsComponent>();
}

}  // namespace thornvale
