#pragma once

#include <vector>

#include "protos/player_records.h"
#include "protos/system.h"
#include "sandbox/server/player.h"

namespace sandbox {

// The news of the game: the official notices of the operators, and the notices about players that
// wait to go out with the next reply.
struct Notices {
  static constexpr char kName[] = "notices";
  std::vector<Ref<protos::broadcastData>> broadcasts;
  std::vector<Ref<protos::UserBroadcastBean>> aboutPlayers;

  void Fields(auto& visit) {
    visit("broadcasts", broadcasts);
    visit("aboutPlayers", aboutPlayers);
  }
};

}  // namespace sandbox
