#include "buildings/building_taps.h"
#include "core/class_registry.h"
#include "modes/merge/merge_game_building.h"
#include "modes/merge/merge_game_data_module_impl.h"
#include "modes/merge/merge_game_launcher.h"
#include "modes/merge/merge_game_red_tip.h"
#include "modes/merge/views/merge_cursors.h"
#include "modes/merge/views/merge_game_end_view.h"
#include "modes/merge/views/merge_game_entrance_view.h"
#include "modes/merge/views/merge_game_item.h"
#include "modes/merge/views/merge_game_main_view.h"
#include "modes/merge/views/merge_game_side_views.h"
#include "modes/merge/views/merge_skill_buttons.h"
#include "tasks/handlers/task_kinds.h"

namespace thornvale {
namespace {

bool GoToMergeGame(KindTaskHandler&, int) {
  return task_goto::ToBuilding(MergeGameDataModuleImpl::kBuildingCid, false);
}

}  // namespace

void RegisterModesMerge(ClassRegistry& registry) {
  registry.Add<MergeGameDataModuleImpl, IMergeGameDataModule>();
  registry.Add<MergeGameMainView>();
  registry.Add<MergeGameEntranceView>();
  registry.Add<MergeGameEndView>();
  registry.Add<MergeGameUseSkillView>();
  registry.Add<MergeGameRulesView>();
  registry.Add<MergeGameWinView>();
  registry.Add<MergeGameLoseView>();
  registry.Add<MergeGamePauseView>();
  registry.Add<MergeGameGoalView>();
  registry.Add<MergeGameLauncher>();
  registry.Add<MergeGameItem>();
  registry.Add<MergeGameMoveItem>();
  registry.Add<MergeGameItemOnTapDown>();
  registry.Add<MergeGameFlashWhite>();
  registry.Add<MergeGameNextItem>();
  registry.Add<MergeGameBtnClickUseSkillItem>();
  registry.Add<MergeGameClickUseSkillItem>();
  registry.Add<MergeGameDropUseSkillItem>();
  registry.Add<MergeGameEntranceItem>();
  registry.Add<MergeGameEntranceUnlockItem>();
  registry.Add<MergeGameRulesItem>();
  registry.Add<MergeGameRewardIcon>();
  registry.Add<MergeGameAnimArgs>();
  registry.Add<MergeGameRedTip>();
  registry.Add<RedNode_MergeGame>();
  registry.Add<MergeGamePower>();
  registry.Add<MergeCursorBuilding>();
  registry.Add<MergeCursorSkillItem>();
  registry.Add<MergeClickSkillItem>();
  registry.Add<MergeGameExchangeSkillPanel>();

  AddTaskKind<TaskType::MergeGameTask>(registry, {.goTo = GoToMergeGame});
  BuildingTaps::Instance().Add(
      BuildingTaps::Behaviour::MergeGame,
      [](Handle<BuildingEvent>, const Ground_tile&) { EnterMergeGameFromBuilding(); },
      BuildingTaps::Feedback::First);
}

}  // namespace thornvale
