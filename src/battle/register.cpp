/*
 * Enters the battle's modules, scene components, skill timelines and views into the class
 * registry, and hooks the battle into two shared mechanisms. RegisterBattle does it in one pass:
 * first the classes, then a reply hook for one battle message, then the task kind for a completed
 * boss. GoToBoss is handed over with that task kind and runs later, when such a task is followed.
 */
#include "battle/battle_boss_selected_data_module.h"
#include "battle/battle_chapter_data_module.h"
#include "battle/battle_ui_data_module.h"
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/game_battle_battle_boss.h"
#include "battle/boss_battle_data_module_impl.h"
#include "battle/boss_list_modle.h"
#include "battle/common/came_out.h"
#include "battle/common/game_battle_battle_common.h"
#include "battle/common/peo_hp.h"
#include "battle/common/player_controller.h"
#include "battle/game_battle_cache.h"
#include "battle/game_battle_controllor.h"
#include "battle/scene/avatar_animation_event_script.h"
#include "battle/scene/back_ground_manager.h"
#include "battle/scene/battle_drop_hp_text_script.h"
#include "battle/scene/bullet.h"
#include "battle/skills/comic_resources_load.h"
#include "battle/skills/comic_time_line_manage.h"
#include "battle/skills/scene_event_handlers.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_time_line.h"
#include "battle/skills/skill_time_lines_editor.h"
#include "battle/skills/timeline_director_bindings.h"
#include "battle/views/battle_boss_process_view.h"
#include "battle/views/battle_boss_select_view.h"
#include "battle/views/battle_chapter_selected_view.h"
#include "battle/views/boss_battle_mask_view.h"
#include "battle/views/boss_battle_timeline_adaptation.h"
#include "battle/views/boss_battle_view.h"
#include "battle/views/result_views.h"
#include "core/class_registry.h"
#include "navigation/skip.h"
#include "net/reply_hooks.h"
#include "protos/battle.h"
#include "tasks/handlers/task_kinds.h"

namespace thornvale {
namespace {

// To the boss to fight; without one the server checks the task again.
bool GoToBoss(KindTaskHandler& handler, int id) {
  // SkipFight's result decides the outcome: true ends here, while false first has the handler call
  // FixBuildingCheckError and then tells the caller that no jump took place.
  if (Skip::Helper()->SkipFight(id, true)) return true;
  handler.FixBuildingCheckError();
  return false;
}

}  // namespace

void RegisterBattle(ClassRegistry& registry) {
  // The one entry given with an interface as well as its class. The other classes here are entered
  // under their own type alone, so code that asks for the boss battle data by
  // IBossBattleDataModule depends on this second argument.
  registry.Add<BossBattleDataModuleImpl, IBossBattleDataModule>();
  registry.Add<BattleBossSelectedDataModule>();
  registry.Add<BattleChapterDataModule>();
  registry.Add<BattleUIDataModule>();
  registry.Add<NewBattleUIDataModule>();
  registry.Add<BattleUIDataModule1>();
  registry.Add<BossListModle>();
  registry.Add<GameBattleControllor>();
  registry.Add<BossBattlePlayerController>();
  registry.Add<GameBattle_BattleCommonScene>();
  registry.Add<GameBattle_BattleCommonMonoBinder>();
  registry.Add<GameBattle_BattleBossMonoBinder>();
  registry.Add<SameCamp>();
  registry.Add<EnemyCamp>();
  registry.Add<CameOut>();
  registry.Add<PeoHP>();
  registry.Add<Bullet>();
  registry.Add<Battle_DropHpTextScript>();
  registry.Add<AvatarAnimationEventScript>();
  // The next three work as a set: the manager looks for a BackGroundLayer on its first child and
  // clones it, and each layer looks for a BgMove on its own first two children.
  registry.Add<BackGroundManager>();
  registry.Add<BackGroundLayer>();
  registry.Add<BgMove>();
  registry.Add<BMove>();
  registry.Add<SkillTimeLine>();
  registry.Add<SkillAnimation>();
  registry.Add<SkillTimeLinesEditor>();
  registry.Add<ShakePosition>();
  registry.Add<ComicTimeLineManage>();
  registry.Add<ResourcesLoad>();
  registry.Add<ComicAudioPlay>();
  registry.Add<SendFinishMessage>();
  registry.Add<UnityTimeLineAsset>();
  registry.Add<UnityTimeLineSignalReceiver>();
  registry.Add<TimeLineAudioSourceVolum>();
  registry.Add<BossBattleMaskView>();
  registry.Add<BattleBossSelectView>();
  registry.Add<BattleBossSelectItemView>();
  registry.Add<BattleBossProcessView>();
  registry.Add<BattleBossInfoTip>();
  registry.Add<BattleChapterSelectedView>();
  registry.Add<BattleChapterSelectedViewItem>();
  registry.Add<BossBattleView>();
  registry.Add<BossBattleView_HpItemScript>();
  registry.Add<BossBattleTimelineAdaptation>();
  registry.Add<WinView>();
  registry.Add<WinView_templateCardScript>();
  registry.Add<LoseView>();

  // This goes into the shared ReplyHooks instance and not into the registry passed in, so the call
  // has an effect beyond that registry. The hook is keyed by the message's kId and so concerns
  // this one reply type.
  ReplyHooks::Instance().Add(protos::BossBattle_building_S::kId, ReplyHooks::Stage::Instead,
                             &GameBattle_Cache::HoldReply);

  // Only counting and goTo are named here; the remaining settings of the task kind, if it has
  // more, keep their defaults. The registry is passed along too, so the task kind is entered
  // together with the classes above.
  AddTaskKind<TaskType::BossCompleted>(registry,
                                       {.counting = task_counting::MarkDone, .goTo = GoToBoss});
}

}  // namespace thornvale
