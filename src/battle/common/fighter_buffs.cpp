/*
 * Reads buff slots from skill rows and moves a fighter's stats as buffs come and go. Setvalue
 * finds the buff's row, Apply moves the stat if the new value beats the strongest in force, and
 * Remove moves it back to the strongest left. Stats change by the difference between two shares of
 * the base, so the strongest value must be read before the list in dic changes.
 */
#include "battle/common/fighter_buffs.h"

#include <algorithm>
#include <cmath>

#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "heroes/player_data.h"
#include "tables/Skill.h"

namespace thornvale {
namespace {

enum Property { kAttack = 1, kHp = 2, kDefense = 3, kHit = 4, kCritical = 5, kEvasion = 6 };
constexpr int kListedOnly = 7;  // Energy: the value is kept, no stat moves.

float Percent(float base, float value) { return base * value / 100; }

// From one value's share of the base to another's, truncated for the whole-number stats.
int MoveWhole(int stat, float from, float to) {
  // The whole sum is truncated, not the shares: a stat of 30 moved from 0 to 4.5 becomes 34.
  return static_cast<int>(std::trunc(static_cast<float>(stat) - from + to));
}

}  // namespace

std::optional<BuffSlot> BuffSlot::Drawn(int skillId, int index) {
  const auto row = Skill_unitskillresult::Get(skillId);
  const BuffSlot slot = Of(row.get(), index);
  // A missing row or an unknown index gives the empty slot, whose chance of 0 no draw can meet; a
  // chance of 30 holds for draws 0 to 29.
  if (!slot.Holds(engine::Random::Range(0, 100))) return std::nullopt;
  return slot;
}

BuffSlot BuffSlot::Of(const Skill_unitskillresult* row, int index) {
  if (!row) return {};
  const auto target = [](const std::string& code) {
    // An unreadable code becomes -1, which reaches nobody; 0 would mean the caster.
    return engine::TryParseInt(code).value_or(-1);
  };
  switch (index) {
    case 0:
      return {row->buff1id, target(row->buff1target), row->buff1probability};
    case 1:
      return {row->buff2id, target(row->buff2target), row->buff2probability};
    case 2:
      return {row->buff3id, target(row->buff3target), row->buff3probability};
    default:
      return {};
  }
}

FighterBuffs::FighterBuffs() {
  for (const auto& property : Skill_propertyList::All()) dic[property->ID];
}

float FighterBuffs::Strongest(int proId) const {
  const auto found = dic.find(proId);
  if (found == dic.end() || found->second.empty()) return 0;
  return *std::ranges::max_element(found->second);
}

Ref<Skill_Buff> FighterBuffs::Setvalue(int buffid, PlayerData& stats, const PlayerData& base) {
  const auto row = Skill_Buff::Get(buffid);
  return row && Apply(*row, stats, base) ? row : nullptr;
}

bool FighterBuffs::Apply(const Skill_Buff& row, PlayerData& stats, const PlayerData& base) {
  if (!Skill_propertyList::Get(row.ProId)) return false;
  const float strongest = Strongest(row.ProId);
  const float value = row.BuffNum;
  // With a base attack of 200, a buff of 10 adds 20 and a later one of 30 adds only the missing
  // 40. A third of 20 then moves nothing.
  if (strongest < value) Move(row.ProId, strongest, value, stats, base, true);
  // A weaker value is listed too, since it takes over once the stronger one is removed.
  if (row.ProId >= kAttack && row.ProId <= kListedOnly) dic[row.ProId].push_back(value);
  return true;
}

void FighterBuffs::Remove(float num, int proId, PlayerData& stats, const PlayerData& base) {
  auto& values = dic[proId];
  const float strongest = Strongest(proId);
  // Erases a single entry equal to num, so two buffs of 30 need two removals before the stat
  // drops.
  if (const auto one = std::ranges::find(values, num); one != values.end()) values.erase(one);
  Move(proId, strongest, Strongest(proId), stats, base, false);
}

void FighterBuffs::Move(int proId, float from, float to, PlayerData& stats, const PlayerData& base,
                        bool liftHp) {
  switch (proId) {
    case kAttack:
      stats.m_attackVal += Percent(base.m_attackVal, to) - Percent(base.m_attackVal, from);
      return;
    case kHp: {
      const float lift = Percent(base.m_max_hp, to) - Percent(base.m_max_hp, from);
      stats.m_max_hp += lift;
      // A new buff lifts the current points by as much as the maximum; a removal lowers the
      // maximum alone.
      if (liftHp) stats.m_cur_hp += lift;
      return;
    }
    case kDefense:
      stats.m_defenseVal += Percent(base.m_defenseVal, to) - Percent(base.m_defenseVal, from);
      return;
    case kHit:
      stats.m_Hit = MoveWhole(stats.m_Hit, Percent(static_cast<float>(base.m_Hit), from),
                              Percent(static_cast<float>(base.m_Hit), to));
      return;
    case kCritical:
      stats.m_Critical =
          MoveWhole(stats.m_Critical, Percent(static_cast<float>(base.m_Critical), from),
                    Percent(static_cast<float>(base.m_Critical), to));
      return;
    case kEvasion:
      stats.m_Evasion = MoveWhole(stats.m_Evasion, static_cast<float>(base.m_Evasion) * from,
                                  static_cast<float>(base.m_Evasion) * to);
      return;
    default:
      return;
  }
}

}  // namespace thornvale
