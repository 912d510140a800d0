#pragma once

#include <cstdint>
#include <map>

#include "sandbox/server/player.h"

namespace sandbox {

// The head icons and frames that the player owns, each with the moment it runs out (0 for never).
// The default, id 1 of both, is always owned.
struct Looks {
  static constexpr char kName[] = "looks";
  std::map<int, int64_t> icons;
  std::map<int, int64_t> frames;

  void Fields(auto& visit) {
    visit("icons", icons);
    visit("frames", frames);
  }
};

// Grants one, for good or until `endTime` (milliseconds since the epoch), and tells the client.
void GrantHeadIcon(Player& player, int id, int64_t endTime = 0);
void GrantHeadFrame(Player& player, int id, int64_t endTime = 0);

}  // namespace sandbox
