/*
 * Lets unrelated parts of the client start and stop background tasks through shared, numbered
 * slots. A task handed to CreateCoroutine is started within its slot, and DestroyCoroutine removes
 * the slot with everything in it. Since the slots are shared, a number must mean one purpose
 * across the client, or one user's stop ends another's tasks.
 */
#pragma once

#include "core/prelude.h"

namespace thornvale {

// The values are the keys of the slot table. Add new entries at the end: one inserted before
// BluePrintCreating would push that from 44 to 45, the slot noted below as a feature's, and
// stopping either would then stop both.
enum class CoroutineManagerType {
  REPORTVIEWGOLD,
  MONSTERCAMEOUT,
  SKILL_PLAY_CD,
  ARRAY,
  CREATE_PET_LIGHT_CIRCLE,
  AUDIO,
  Lottery,
  ScreenCapture,
  ScreenStartCapture,
  CREATE_INVALID_CIRCLE,
  SKILL_ANIMATION_DARKEN,
  CHANGE_TARGET_LAYER,
  CHANGE_CAMERA_SIZE_STARTTIME,
  SHOW_SKILLBG_STARTTIME,
  CREATE_ANIMATION_BG,
  BACK_CHANGE_TARGET_LAYER,
  BACK_CHANGE_CAMERA_SIZE_STARTTIME,
  BACK_SHOW_SKILLBG_STARTTIME,
  BULLET_PlayHitAnimation,
  BULLET_PlayHitEffect,
  WAITETO_COLLECT_GRIDE,
  MULTIPLE_TARGETHP_EVENT,
  FARM_LAST_TIME,
  IQMail_Txt,
  IQMail_leaveCD_Txt,
  MOVE_ATTACK_TIME,
  BOSS_BATTLE_MASK,
  BOSS_BATTLE_GRAY,
  CreateElf,
  ElfClickTalk,
  SelectServer,
  DispatchEventDelay,
  EXPLORE_FIGHTING_ENEMY_ATTACK,
  EXPLORE_SLOT_MACHINE_VIEW_UPDATE,
  EXPLORE_SLOT_MACHINE_VIEW_AUTO_GO_ROUND,
  EXPLORE_SLOT_MACHINE_VIEW_CLOSE,
  EXPLORE_FIGHTING_SELF_ATTACK,
  OpeningAnimation,
  UpdateBattleCountDown,
  UpdateInputKey,
  UnLockPanelView,
  StoryDialogTriggerLooper,
  FactoryCountDownTime,
  CountdownFeedTime,
  BluePrintCreating,
  // 45 is the slot of a feature, which keeps it among its own numbers.
  SKILL_TIMELINE_DESTORY = 46,
  // Counting resumes from the explicit 46, so this is 47 and the last entry, ChangeState, is 73.
  Building_ArrowUp,
  NetLoading,
  BOSS_TOTAL_HP_EFFECT,
  EXPLORE_AREA_VIEW_UPDATE,
  ROLELIST_SKILL_WAITE_HIDEN_TIPS,
  PlantView2Update,
  BattleChapterSelectedItemTips,
  UNLOCKMAP_EFF,
  SPEED_SCALE,
  WIN_VIEW_NET,
  FEEDCOWVIEW_FEEDTIPS_WAITETIME,
  WORK_FLOW_DELEY,
  HIDEN_SKIPFUNTIP,
  ROLELIST_LEVEUPEFFECT,
  HTTPWEB,
  PurchaseLoading,
  ShipOrder_CountDown,
  limitactivetest,
  MergeAnim,
  MergeRewardAnim,
  MergeShowItemShakeAnim,
  ShipOrder_PlayAnim,
  Sound_CoolDown,
  FaceGift,
  FiveCD,
  Showboxtips,
  ChangeState,
};

// Keeps running tasks in slots shared by the whole client. Stopping a slot stops every task in it,
// whoever started it.
class CoroutineManager {
 public:
  // Makes the slot on first use. It does not stop what already runs there, so a caller that wants
  // to replace a task destroys the slot first.
  static Task<> CreateCoroutine(CoroutineManagerType slot, Task<> routine);
  // Does nothing when the slot holds no tasks, so it can be called without checking.
  static void DestroyCoroutine(CoroutineManagerType slot);
  // Stops the slots one by one in the order given. If the end of a later one starts a task in an
  // earlier one, that task stays.
  static void DestroyCoroutine(std::initializer_list<CoroutineManagerType> several);
  static void DestroyAllCoroutine();
};

}  // namespace thornvale
