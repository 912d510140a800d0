#pragma once

#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"

namespace thornvale {

class PlayerData;

// Keeps the list of bosses for a login.
class GameManager : public Singleton<GameManager> {
 public:
  void GameInit();
  void GameDispose();

  // The characters of the player's battle roster.
  std::vector<Ref<PlayerData>> playerList;
};

}  // namespace thornvale
