/*
 * Passes each scene event on to the running battles, in the order they were started. The walk
 * takes the count at its start, so a battle started from within a hook first hears the next event,
 * and a list cut short meanwhile ends the walk early. Destroy and stop also empty the list.
 */
#include "battle/game_battle.h"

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
  Clear();
}

void GameBattleManager::_OnStop() {
  ForEach([](GameBattle& battle) { battle._OnStop(); });
  Clear();
}

Handle<IGameBattleMonoBinder> GameBattleManager::FindGameBattleMonoBinder(std::string_view name) {
  for (const Handle<Node>& root : SceneRoots()) {
    if (!root || root->name != name) continue;
    // A root of the right name without a binder does not end the search.
    if (const auto binder = root->Get<IGameBattleMonoBinder>()) return binder;
  }
  return {};
}

}  // namespace thornvale
