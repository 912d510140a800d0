#include "battle/game_battle.h"

#include <algorithm>

namespace thornvale {

void GameBattleManager::_OnEnable() {
  ForEach([](GameBattle& battle) { battle._OnEnable(); });
}

void GameBattleManager::_OnUpdate(float deltaTime, double realtimeSinceStartup, int64_t frames) {
  ForEach([&](GameBattle& battle) { battle._OnUpdate(deltaTime, realtimeSinceStartup, frames); });
}

void GameBattleManager::_OnLateUpdate(float deltaTime, double realtimeSinceStartup,
                                      int64_t frames) {
  ForEach(
      [&](GameBattle& battle) { battle._OnLateUpdate(deltaTime, realtimeSinceStartup, frames); });
}

void GameBattleManager::_OnDisable() {
  ForEach([](GameBattle& battle) { battle._OnDisable(); });
}

void GameBattleManager::_OnPause(bool isPause) {
  ForEach([isPause](GameBattle& battle) { battle._OnPause(isPause); });
}

void GameBattleManager::_OnDestroy() {
  ForEach([](GameBattle& battle) { battle._OnDestroy(); });
  mList.clear();
}

void GameBattleManager::_OnStop() {
  ForEach([](GameBattle& battle) { battle._OnStop(); });
  mList.clear();
}

void GameBattleManager::Remove(const Ref<GameBattle>& battle) {
  if (const auto found = std::ranges::find(mList, battle); found != mList.end()) mList.erase(found);
}

}  // namespace thornvale
