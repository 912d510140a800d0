#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

struct Boss_Boss;

// The heroes chosen for the boss battles, kept on the device.
class BattleBossSelectedDataModule : public RefCounted {
 public:
  // Takes the hero module's present records for the chosen heroes.
  void UpdatemDicSelectedPlayer();
  // The summed fighting value of the chosen heroes.
  int GetMyTeamAttack() const;
  // The summed fighting value of the boss's fighters.
  int GetEnemyAttack(const Boss_Boss& boss) const;
  // Whether the chosen heroes can take on the fight of those bosses, "|"-separated.
  bool CheckAttack(const std::string& bosses) const;
};

}  // namespace thornvale
