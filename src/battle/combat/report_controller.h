#pragma once

#include <cstdint>
#include <vector>

#include "battle/combat/report.h"

namespace thornvale {

// Runs fights between teams of fighter config ids and hands out their reports. A fight is given
// its seed, so that the same seed and teams always make the same report.
class ReportController {
 public:
  static ReportController& Instance();

  // Every fighter SB; the attackers are built first.
  Ref<Report> DoCombat(const std::vector<int>& AtkTeam, const std::vector<int>& DefTeam,
                       CombatType value, uint64_t seed);
  // The defenders are built first; a short list leaves the rest SB.
  Ref<Report> DoCombat(const std::vector<int>& AtkTeam, const std::vector<Awaken>& AtkAwaken,
                       const std::vector<int>& DefTeam, const std::vector<Awaken>& DefAwaken,
                       CombatType value, uint64_t seed);
  Ref<Report> DoCombatAwake(const std::vector<int>& AtkTeam, const std::vector<int>& DefTeam,
                            CombatType value, uint64_t seed);

  // The rule itself, over fighters and settings given whole.
  struct Fight {
    std::vector<FighterStats> atk;
    std::vector<FighterStats> def;
    std::vector<Awaken> atkAwaken;
    std::vector<Awaken> defAwaken;
    bool defendersFirst = false;
    CombatType type = CombatType::Normal;
  };
  static Ref<Report> Simulate(const Fight& fight, const CombatSettings& settings, uint64_t seed);

  // From the tables, the player's heroes and the common settings; these throw for what is missing.
  static FighterStats Fighter(int cid);
  static CombatSettings Settings(CombatType type);
};

}  // namespace thornvale
