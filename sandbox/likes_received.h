#pragma once

#include "sandbox/server/player.h"

namespace sandbox {

// The likes that visitors have left on the player's own island.
struct LikesReceived {
  static constexpr char kName[] = "likes_received";
  int likes = 0;

  void Fields(auto& visit) { visit("likes", likes); }
};

}  // namespace sandbox
