/*
 * Plugs the merge game into the rest of the program through a single call to RegisterModesMerge.
 * That call enters the data module, views and components in the class registry, then ties the
 * merge building to its tap action and red tips, and the matching task kinds to a jump to that
 * building. Task handlers and skips both end at MergeGameDataModuleImpl::kBuildingCid. The small
 * functions above it are the callbacks handed to those tables.
 */
#include "activities/festival/template_activity_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "core/constants/c_const_enums.h"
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
#include "navigation/skip.h"
#include "navigation/task_skips.h"
#include "tasks/handlers/task_kinds.h"

namespace thornvale {
namespace {

// The bool turns into a count of 0 or 1, and a tip that does not exist counts as 0. The string
// argument plays no part.
int MergeGameRed(const std::string&) {
  const auto tip = MergeGameRedTip::Ins();
  return tip && tip->IsShow;
}

// The merge game's own bubble on the building learns which building it stands on.
void TellTipItsBuilding(const Handle<BuildingEvent>& building) {
  // A building without this component is passed over, so the function can be called for one whose
  // bubble has not been added.
  if (const auto tip = building->Get<MergeGameRedTip>()) tip->Sid = building->GetModel()->sid;
}

// The target is the same building for every task of this kind, so neither the handler nor the
// number is looked at.
bool GoToMergeGame(KindTaskHandler&, int) {
  return task_goto::ToBuilding(MergeGameDataModuleImpl::kBuildingCid, false);
}

// The boards' kinds of task that the merge game is for.
constexpr int kAccountMergeTasks[] = {11, 13};
constexpr int kScuraMergeTask = 9;

// The argument is ignored, which lets one function serve every board's entry; the result tells the
// caller whether the skip was taken.
bool ToMergeGame(int) {
  return Skip::Helper()->SkipToBuilding(MergeGameDataModuleImpl::kBuildingCid, false);
}

void AddMergeGameSkips(TaskSkips& skips) {
  // Task kinds are numbered per board, so each entry pairs a board with a kind. The Account board
  // gets two entries, 11 and 13, and the other three boards get one each, five in all.
  for (const int kind : kAccountMergeTasks) skips.Add(SkipBoard::Account, kind, ToMergeGame);
  skips.Add(SkipBoard::Daily, static_cast<int>(CConst::TaskDailyType::MergeGame), ToMergeGame);
  skips.Add(SkipBoard::Template, static_cast<int>(TemplateTask::Merge), ToMergeGame);
  skips.Add(SkipBoard::Scura, kScuraMergeTask, ToMergeGame);
}

}  // namespace

void RegisterModesMerge(ClassRegistry& registry) {
  // The second type is the interface that the views resolve, so they depend on
  // IMergeGameDataModule and not on this class.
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

  // Only goTo is set for this kind; the other fields of the handler table keep their defaults.
  AddTaskKind<TaskType::MergeGameTask>(registry, {.goTo = GoToMergeGame});
  // The tap handler uses neither the building nor its table row, since entering the merge game
  // needs no argument.
  BuildingTaps::Instance().Add(
      BuildingTaps::Behaviour::MergeGame,
      [](Handle<BuildingEvent>, const Ground_tile&) { EnterMergeGameFromBuilding(); },
      BuildingTaps::Feedback::First);
  AddMergeGameSkips(TaskSkips::Instance());
  // The building has two tips, the merge game's own and the upgrade one. The last argument is the
  // hook that gives the bubble its building's sid.
  BuildingRedTips::Instance().Add(
      BuildingRedTips::Behaviour::MergeGame,
      {{MergeGameRed, RedConst::farm_MergeGame, &FarmBuildingRedTip::InitMergegame},
       UpgradeRedTip()},
      TellTipItsBuilding);
}

}  // namespace thornvale
