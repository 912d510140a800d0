/*
 * Ties the battle scene's life to its battles: scene events go to the battle manager, and the
 * entry calls set flags in the shared battle data before handing over to the function APIs.
 * Initialized creates that data on demand, so most entry calls run it first and need not wait for
 * Start. Delayed calls live in one set of routines, which a level skip or the component's end
 * stops.
 */
#include "battle/game_battle_controllor.h"

#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/common/game_battle_function_api.h"
#include "battle/game_battle.h"
#include "config/common_cfg.h"
#include "core/event_system.h"
#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"

namespace thornvale {
namespace {

constinit RunLocal<Handle<GameBattleControllor>> instance;

}  // namespace

Handle<GameBattleControllor> GameBattleControllor::INSTANCE() { return *instance; }

void GameBattleControllor::Awake() { *instance = Handle<GameBattleControllor>(this); }

void GameBattleControllor::Initialized() {
  // Each part is made only when absent, so repeated calls keep the data and the running battles.
  if (!mDataInfo) mDataInfo = MakeRef<GameBattle_DataInfo>();
  if (!mBossDataInfo) mBossDataInfo = MakeRef<GameBattleBoss_DataInfo>();
  if (!mBattleManager) mBattleManager = MakeRef<GameBattleManager>();
}

void GameBattleControllor::Start() { Initialized(); }

// Does not create the data itself, so Initialized must have run before.
Handle<Node> GameBattleControllor::Transform() { return mDataInfo->Demo(); }

void GameBattleControllor::OnEnable() {
  Initialized();
  mBattleManager->_OnEnable();
}

void GameBattleControllor::Update() {
  if (mBattleManager)
    mBattleManager->_OnUpdate(Clock::DeltaTime(), Clock::RealTime(), Clock::FrameCount());
}

void GameBattleControllor::LateUpdate() {
  if (mBattleManager)
    mBattleManager->_OnLateUpdate(Clock::DeltaTime(), Clock::RealTime(), Clock::FrameCount());
}

void GameBattleControllor::OnDisable() {
  if (mBattleManager) mBattleManager->_OnDisable();
}

void GameBattleControllor::OnDestroy() {
  // Stopped first, so that no delayed call runs on the data dropped below.
  _routines.StopAll();
  // The member is emptied before the hooks run, while the local reference keeps the manager alive
  // until they are done.
  if (const auto manager = std::exchange(mBattleManager, nullptr)) {
    manager->_OnDestroy();
    manager->Dispose();
  }
  if (const auto data = std::exchange(mDataInfo, nullptr)) data->Reset();
  // A later component may have taken the place in Awake; its entry is left alone.
  if (*instance == Handle<GameBattleControllor>(this)) *instance = nullptr;
}

void GameBattleControllor::BossBegin(Ref<BattleStateParam> param) {
  Initialized();
  GameBattleFunctionAPI4Boss::BossBegin(param);
}

void GameBattleControllor::SprintOneTime() {
  Initialized();
  mDataInfo->isFastForward = false;
  GameBattleFunctionAPI4Common::SprintOneTime();
}

void GameBattleControllor::SprintXXXTime() {
  const auto waves =
      engine::TryParseInt(CommonCfg::Instance().Get("Battle_Common_Rush_WaveNumber"));
  // A setting that is no number, or is 1, means a single wave without fast forward; 3 rushes three
  // waves.
  if (!waves || *waves == 1) return SprintOneTime();
  Initialized();
  mDataInfo->isFastForward = true;
  GameBattleFunctionAPI4Boss::GoBoss(*waves);
}

void GameBattleControllor::GoBoss() {
  Initialized();
  mDataInfo->isFastForward = true;
  GameBattleFunctionAPI4Boss::GoBoss(static_cast<int>(mDataInfo->waves.size()));
}

void GameBattleControllor::SkipToLevel(int level, bool isCreateEnemys) {
  Initialized();
  // A delayed call of the old level, such as a pending RoolFinish, must not fire in the new one.
  _routines.StopAll();
  GameBattleFunctionAPI4Boss::GoBossEnd();
  GameBattleFunctionAPI4Common::isOver();
  mDataInfo->RemainingTime = 0;
  GameBattleFunctionAPI4Common::SwitchPlayerState4MyGameObjects(PlayerState::MOVE);
  GameBattleFunctionAPI4Common::SkipChapter(level, isCreateEnemys);
  // Speed and flags are set after the chapter change, so the new level begins at moving speed,
  // neither rushing nor paused.
  mDataInfo->speed = GameBattle_DataInfo::Speed_Move();
  mDataInfo->isFastForward = mDataInfo->isRushState = false;
  mDataInfo->IsPause(false);
}

void GameBattleControllor::WaitTimeTask(float seconds, Callback<> action) {
  _routines.Start(WaitTime(seconds, std::move(action)));
}

Task<> GameBattleControllor::WaitTime(float seconds, Callback<> action) {
  co_await Delay(seconds);
  // An empty action is allowed; the routine then only waits.
  if (action) action();
}

void GameBattleControllor::RoolFinish() { WaitTimeTask(1, {this, &GameBattleControllor::Begin}); }

void GameBattleControllor::Begin() {
  EventSystem::Instance().Dispatch(LocalMessageType::CC_Roll_Finish);
}

}  // namespace thornvale
