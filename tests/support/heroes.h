#pragma once

#include "sandbox/heroes.h"
#include "sandbox/server/player.h"

namespace thornvale::heroes {

// Puts every card of the kind at the level, with the character id that the level gives it.
inline void RaiseCard(sandbox::Player& farmer, int cardId, int level) {
  for (auto& [sid, hero] : farmer.Part<sandbox::Characters>().bySid) {
    if (hero->cardId != cardId) continue;
    hero->level = level;
    hero->cid = cardId * 1000 + level;
  }
}

}  // namespace thornvale::heroes
