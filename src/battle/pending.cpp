#include "battle/game_battle_cache.h"
#include "battle/game_manager.h"

namespace thornvale {

void GameBattle_Cache::ResponseData(int, Ref<protos::Updates>, bool,
                                    Ref<protos::Common_response_S>) {}

void GameBattle_Cache::SyncData(int) {}

void GameManager::GameInit() {}
void GameManager::GameDispose() {}

}  // namespace thornvale
