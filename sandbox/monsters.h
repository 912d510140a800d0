// The damage that the player's wheel spins have done to the monsters on the islands.
#pragma once

#include <map>
#include <string>

#include "sandbox/server/player.h"

namespace sandbox {

struct MonsterDamage {
  static constexpr char kName[] = "monsters";
  std::map<std::string, int> hurt;  // By building sid.

  void Fields(auto& visit) { visit("hurt", hurt); }
};

}  // namespace sandbox
