#pragma once

#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"

namespace thornvale {

class PlayerData;

// The boss progress of the run and the battles' defaults, set up after each login.
class GameManager : public Singleton<GameManager> {
 public:
  GameManager();

  void GameInit();
  void InitFromNetWork();
  void GameDispose();
  void InitCardData();

  int Diamond() const { return diamond; }
  void Diamond(int value) { diamond = std::max(value, 0); }
  void SaveUnlockEquipState(int roleid, int equipid, int state) const;
  int GetUnlockEquipState(int roleid, int equipid) const;

  int currenBossId = 0;  // Of the battle being entered.
  std::vector<int> MyCards;
  std::vector<int> cardIds;  // The heroes of the wave battle.
  std::vector<Ref<PlayerData>> playerList;
  int StartLevel = 0;
  int CurrentLevel = 1;
  int CurrentChapter = 1;
  int CurrentBossProgress = 1;

 private:
  int diamond = 50000;
};

}  // namespace thornvale
