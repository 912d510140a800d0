#include "battle/game_battle_controllor.h"

#include "battle/boss/game_battle_battle_boss.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/game_battle.h"
#include "core/event_system.h"
#include "engine/base/clock.h"
#include "engine/base/run_local.h"

namespace thornvale {
namespace {

constinit RunLocal<Handle<GameBattleControllor>> instance;

}  // namespace

Handle<GameBattleControllor> GameBattleControllor::INSTANCE() { return *instance; }

void GameBattleControllor::Awake() { *instance = Handle<GameBattleControllor>(this); }

void GameBattleControllor::Initialized() {
  if (!mDataInfo) mDataInfo = MakeRef<GameBattle_DataInfo>();
  if (!mBossDataInfo) mBossDataInfo = MakeRef<GameBattleBoss_DataInfo>();
  if (!mBattleManager) mBattleManager = MakeRef<GameBattleManager>();
}

void GameBattleControllor::Start() { Initialized(); }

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
  _routines.StopAll();
  if (const auto manager = std::exchange(mBattleManager, nullptr)) {
    manager->_OnDestroy();
    manager->Dispose();
  }
  if (const auto data = std::exchange(mDataInfo, nullptr)) data->Reset();
  if (*instance == Handle<GameBattleControllor>(this)) *instance = nullptr;
}

void GameBattleControllor::BossBegin(Ref<BattleStateParam> param) {
  Initialized();
  mBossDataInfo->Begin(*param);
  mBattleManager->_StartBattle<GameBattle_BattleBoss>();
}

void GameBattleControllor::WaitTimeTask(float seconds, Callback<> action) {
  _routines.Start(WaitTime(seconds, std::move(action)));
}

Task<> GameBattleControllor::WaitTime(float seconds, Callback<> action) {
  co_await Delay(seconds);
  if (action) action();
}

void GameBattleControllor::RoolFinish() { WaitTimeTask(1, {this, &GameBattleControllor::Begin}); }

void GameBattleControllor::Begin() {
  EventSystem::Instance().Dispatch(LocalMessageType::CC_Roll_Finish);
}

}  // namespace thornvale
