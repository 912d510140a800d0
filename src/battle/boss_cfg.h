#pragma once

#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"

namespace thornvale {

struct Boss_Boss;

// Lookups over the bosses.
class BossCfg : public Singleton<BossCfg> {
 public:
  BossCfg();

  Ref<Boss_Boss> Get(int bossLevelId) const;
  // The defending team, in the row's order; throws for a boss that is missing.
  std::vector<int> GetBossTeam(int bossLevelId) const;
  // The fighter that leads the boss's team, the last of its row; 0 for a row that lists none.
  static int GetLeader(const Boss_Boss& boss);
  int GetMaxBossLevel() const { return maxLevel; }
  // No boss follows it in its chapter.
  bool IsLastBossInLevel(int id) const;

 private:
  int maxLevel = 1;
};

}  // namespace thornvale
