#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

class McAvatar;
class PlayerData;
struct Skill_Buff;
struct Skill_unitskillresult;

// Told with CC_BUFFICON_CREATE when a hero takes a buff: its place in the team, the buff's icon
// and how long it lasts.
struct Buff {
  Buff(int id, std::string icon, float time) : id(id), icon(std::move(icon)), time(time) {}
  int id;
  std::string icon;
  float time;
};

// One buff slot of a skill: the buff, whom it reaches, and its chance in percent.
struct BuffSlot {
  int buffid = 0;
  int target = 0;
  float probability = 0;

  // Slot 0, 1 or 2 of the row; none of another index or without a row.
  static BuffSlot Of(const Skill_unitskillresult* row, int index);
  // Slot `index` of the skill when its chance holds for a fresh draw; none when it does not.
  static std::optional<BuffSlot> Drawn(int skillId, int index);
  // Whether the chance holds for a draw from 0 to 99: a slot of 100 always, one of 0 never.
  bool Holds(int draw) const { return static_cast<float>(draw) < probability; }
};

// Whom a buff slot's target code reaches: 0 the caster, 1 its whole side, 2 the first of the
// other side, 3 the whole other side; nobody for any other code.
template <class Fighter>
std::vector<Fighter> BuffTargets(int target, const Fighter& caster, const std::vector<Fighter>& own,
                                 const std::vector<Fighter>& other) {
  switch (target) {
    case 0:
      return {caster};
    case 1:
      return own;
    case 2:
      return other.empty() ? other : std::vector<Fighter>{other.front()};
    case 3:
      return other;
    default:
      return {};
  }
}

// Gives each of the fighters that are there the buff; their avatars.
template <class Fighter>
std::vector<Handle<McAvatar>> GiveBuff(const std::vector<Fighter>& fighters, int buffid) {
  std::vector<Handle<McAvatar>> reached;
  for (const Fighter& fighter : fighters) {
    if (!fighter) continue;
    reached.push_back(fighter->m_mcAvatar);
    fighter->Setvalue(buffid);
  }
  return reached;
}

// The buffs on a fighter, per property of Skill_propertyList: the values in force, of which the
// strongest counts. Each is a share of the fighter's base numbers, so buffs never compound.
class FighterBuffs {
 public:
  // An empty list for every property.
  FighterBuffs();

  // Applies the buff to `stats`; the buff's row, or none when it or its property has none.
  Ref<Skill_Buff> Setvalue(int buffid, PlayerData& stats, const PlayerData& base);
  // Whether the row's property is one of Skill_propertyList, which it then applies.
  bool Apply(const Skill_Buff& row, PlayerData& stats, const PlayerData& base);
  // Takes one value `num` of the property off again: the stat moves from the strongest value to
  // the strongest left.
  void Remove(float num, int proId, PlayerData& stats, const PlayerData& base);
  // The strongest value of the property in force; 0 without any.
  float Strongest(int proId) const;

  std::map<int, std::vector<float>> dic;

 private:
  // Moves the property's stat from the share of `from` to that of `to`.
  static void Move(int proId, float from, float to, PlayerData& stats, const PlayerData& base,
                   bool liftHp);
};

}  // namespace thornvale
