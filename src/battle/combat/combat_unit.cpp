/*
 * Gives a fighter its unlocked skills and its stunt, and steps through the ordinary ones as rounds
 * settle.
 */
#include "battle/combat/combat_unit.h"

#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace thornvale {
namespace {

// The two numbers of a skill's bonus, "type_percent".
std::pair<int, int> AddRate(const std::string& text) {
  // Without the separator there is no second part, and at(1) would throw. "1_150" gives 1 and 150,
  // an Atk bonus.
  if (text.find('_') == std::string::npos) return {0, 0};
  const auto parts = Split(text, '_');
  return {ParseInt(parts.at(0)), ParseInt(parts.at(1))};
}

}  // namespace

BuffType CombatUnitSkill::GetAddBuffType() const {
  return static_cast<BuffType>(AddRate(_stats.addRate).first);
}

int CombatUnitSkill::GetAddBuffRate() const { return AddRate(_stats.addRate).second; }

CombatUnit::CombatUnit(FighterStats stats, Awaken awaken, std::string tempSid)
    : _stats(std::move(stats)), _awaken(awaken), _tempSid(std::move(tempSid)) {
  for (const CombatSkillStats& skill : _stats.skills) {
    // Filtered once, here, so skillIndex counts unlocked skills only.
    if (_stats.level >= skill.unlockLevel)
      listSkill.push_back(MakeRef<CombatUnitSkill>(skill, false));
  }
  stuntSkill = MakeRef<CombatUnitSkill>(_stats.stunt, true);
  curHp = _stats.curHp;
}

Ref<CombatUnitSkill> CombatUnit::GetStuntSkill() {
  _energy = 0;
  return stuntSkill;
}

Ref<CombatUnitSkill> CombatUnit::GetCurrentSkill(CombatType type) const {
  if (listSkill.empty()) return nullptr;
  // Explore fights stay on the first skill, whatever the index.
  return listSkill.at(type == CombatType::Explore ? 0 : skillIndex);
}

void CombatUnit::SettleBuff() {
  for (auto* buffs : {&buffList, &debuffList}) {
    for (auto& [id, rounds] : *buffs) {
      if (rounds > 1) --rounds;
    }
  }
  // Three skills run 0, 1, 2, 0; an empty list keeps the index at 0.
  if (++skillIndex >= std::ssize(listSkill)) skillIndex = 0;
}

}  // namespace thornvale
