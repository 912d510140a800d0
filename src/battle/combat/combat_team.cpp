/*
 * Tracks how ready one side is to shout, and orders and counts its units. Attacks raise both
 * teams' rates, each by its own settings, and Talk rolls against the rate and spends it.
 * InitTalkRate comes first, since the gains are 0 until then.
 */
#include "battle/combat/combat_team.h"

#include <algorithm>

namespace thornvale {

void CombatTeam::InitTalkRate(const CombatSettings& settings, CombatRandom& random) {
  if (Team.empty()) return;
  Attack_Add_Probability = settings.attackAddProbability;
  Skill_Add_Probability = settings.skillAddProbability;
  Hit_Add_Probability = settings.hitAddProbability;
  Other_Shouting_Add_Probability = settings.otherShoutingAddProbability;
  const int side = static_cast<int>(Team.front()->GetElfType());
  // The side indexes arrays of three; another value keeps the current rate and draws nothing.
  if (side < 0 || side > 2) return;
  talkRate = random.Range(settings.talkDown[side], settings.talkUp[side]);
}

int CombatTeam::GetLiveCount() const {
  return static_cast<int>(
      std::ranges::count_if(Team, [](const auto& unit) { return unit->IsLive(); }));
}

void CombatTeam::Sort() {
  // Stable, so that a replay of the same teams acts in the same order.
  std::ranges::stable_sort(Team, {}, [](const auto& unit) { return unit->GetPos(); });
}

void CombatTeam::AttackOther(CombatTeam& target) {
  talkRate += Attack_Add_Probability;
  target.talkRate += target.Hit_Add_Probability;
}

void CombatTeam::SkillAttackOther(CombatTeam& target) {
  talkRate += Skill_Add_Probability;
  target.talkRate += target.Hit_Add_Probability;
}

bool CombatTeam::Talk(CombatTeam& target, CombatRandom& random) {
  if (random.Range(0, 100) >= talkRate) return false;
  // Anything above 100 carries over: 130 leaves 30, while 80 leaves 0.
  talkRate = talkRate <= 100 ? 0 : talkRate - 100;
  target.talkRate += target.Other_Shouting_Add_Probability;
  return true;
}

}  // namespace thornvale
