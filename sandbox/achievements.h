#pragma once

#include <map>

#include "sandbox/rules/progress.h"
#include "sandbox/server/player.h"

namespace sandbox {

// Each achievement's count of what the player has done and the levels claimed.
struct Achievements {
  static constexpr char kName[] = "achievements";
  struct Progress {
    int count = 0;
    int level = 0;

    void Fields(auto& visit) {
      visit("count", count);
      visit("level", level);
    }
  };
  std::map<int, Progress> byId;

  void Fields(auto& visit) { visit("byId", byId); }
};

// What an achievement counts, by the TriggerType of its row.
enum class AchievementTrigger { kReap = 1, kOrder = 2, kPlant = 3 };

// Adds to every achievement of that kind and tells the client.
void CountAchievements(Player& player, AchievementTrigger trigger, int amount);

}  // namespace sandbox
