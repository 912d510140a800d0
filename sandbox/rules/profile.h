#pragma once

#include "sandbox/server/player.h"

namespace sandbox {

constexpr int kHomeIsland = 100000;

// Raised for each account level reached, after its rewards were granted.
struct LevelReached {
  int level;
};

// Raised for each era reached. Features open with the era, as the client counts their opening.
struct EraReached {
  int era;
};

// The player's saved record. `level` is the account level; `ageLevel` is the one that opens
// features. After a change, call ReportProfile.
protos::User& Profile(Player& player);

// Puts the profile as it now stands in the reply. Set one-time flags such as `isAgeLevelUp` on
// the result.
protos::User& ReportProfile(Player& player);

void AddExperience(Player& player, int amount);
// Takes the player up to `level` one level at a time, as experience would, with each level's
// rewards; the reply tells of the rise. A level at or below the current one is set as it is.
void SetAccountLevel(Player& player, int level);

}  // namespace sandbox
