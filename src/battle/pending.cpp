#include "battle/battle_boss_selected_data_module.h"
#include "battle/boss_battle_data_module.h"
#include "battle/game_battle_cache.h"
#include "battle/game_battle_controllor.h"
#include "battle/game_manager.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingBossBattles : RefCounted, IBossBattleDataModule {
  Ref<BossBattleData> Get(const std::string&) const override { return nullptr; }
};

}  // namespace

void GameBattle_Cache::ResponseData(int, Ref<protos::Updates>, bool,
                                    Ref<protos::Common_response_S>) {}

void GameBattle_Cache::SyncData(int) {}

void BattleBossSelectedDataModule::UpdatemDicSelectedPlayer() {}
int BattleBossSelectedDataModule::GetMyTeamAttack() const { return 0; }
int BattleBossSelectedDataModule::GetEnemyAttack(const Boss_Boss&) const { return 0; }
bool BattleBossSelectedDataModule::CheckAttack(const std::string&) const { return false; }

Handle<GameBattleControllor> GameBattleControllor::INSTANCE() { return nullptr; }
void GameBattleControllor::BossBegin(Ref<BattleStateParam>) {}

void GameManager::GameInit() {}
void GameManager::GameDispose() {}

void RegisterPendingBattle(ClassRegistry& registry) {
  registry.AddNeutral<PendingBossBattles, IBossBattleDataModule>();
  registry.AddNeutral<BattleBossSelectedDataModule>();
}

}  // namespace thornvale
