#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sandbox/server/player.h"

namespace sandbox {

// The likes that visitors have left on the player's own island.
struct LikesReceived {
  static constexpr char kName[] = "likes_received";
  int likes = 0;
  // Who left them, by uid: the names that the list of praise shows.
  std::map<int64_t, std::string> likers;

  void Fields(auto& visit) {
    visit("likes", likes);
    visit("likers", likers);
  }
};

}  // namespace sandbox
