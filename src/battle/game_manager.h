#pragma once

#include "core/singleton.h"

namespace thornvale {

// Keeps the list of bosses for a login.
class GameManager : public Singleton<GameManager> {
 public:
  void GameInit();
  void GameDispose();
};

}  // namespace thornvale
