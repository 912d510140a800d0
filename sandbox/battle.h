#pragma once

#include <map>
#include <string>
#include <vector>

#include "sandbox/rules/assets.h"
#include "sandbox/server/player.h"

// The bosses that guard monster buildings.
namespace sandbox {

// The last report on a building's bosses, answered again as it was when it comes again.
struct BossReport {
  int level = 0;
  int isPass = 0;
  std::vector<int> heroes;
  int passLevel = 0;
  Assets reward;

  void Fields(auto& visit) {
    visit("level", level);
    visit("isPass", isPass);
    visit("heroes", heroes);
    visit("passLevel", passLevel);
    visit("reward", reward);
  }
};

struct BossBattles {
  static constexpr char kName[] = "boss_battles";
  std::map<std::string, int> levelIndex;  // The next boss of each building, from 1.
  std::map<std::string, BossReport> lastReport;

  void Fields(auto& visit) {
    visit("levelIndex", levelIndex);
    visit("lastReport", lastReport);
  }
};

// Refuses to open a building that bosses guard until every one of them is beaten.
void RequireBossesBeaten(Player& player, const std::string& sid, int cid);

}  // namespace sandbox
