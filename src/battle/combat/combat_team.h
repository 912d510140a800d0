#pragma once

#include <vector>

#include "battle/combat/combat_unit.h"

namespace thornvale {

// One side of a fight, in the order in which it acts and is aimed at.
class CombatTeam : public RefCounted {
 public:
  void AddUnit(Ref<CombatUnit> unit) { Team.push_back(std::move(unit)); }
  // One draw for a team that is not empty.
  void InitTalkRate(const CombatSettings& settings, CombatRandom& random);
  bool HasLiveUnit() const { return GetLiveCount() > 0; }
  int GetLiveCount() const;
  // By Order; only the attackers are sorted.
  void Sort();
  const std::vector<Ref<CombatUnit>>& GetUnits() const { return Team; }

  // The shouts that the animated battles raise; the opposing team is told.
  void AttackOther(CombatTeam& target);
  void SkillAttackOther(CombatTeam& target);
  void Hit() { talkRate += Hit_Add_Probability; }
  void TargetTeamTalk() { talkRate += Other_Shouting_Add_Probability; }
  // Whether this side shouts now.
  bool Talk(CombatTeam& target, CombatRandom& random);

  std::vector<Ref<CombatUnit>> Team;
  int talkRate = 0;
  int Attack_Add_Probability = 0;
  int Skill_Add_Probability = 0;
  int Hit_Add_Probability = 0;
  int Other_Shouting_Add_Probability = 0;
};

}  // namespace thornvale
