#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace thornvale {

enum class CombatType { Normal = 0, Boss = 1, pvp = 2, Event = 3, Explore = 4 };
// A fighter's side, the row's IsBoss.
enum class ElfType { Ours = 0, Monster = 1, Boss = 2 };
// A skill's camp: whom it acts on.
enum class SkillTarget { Enemy = 0, Ours = 1 };
enum class BuffType { None = 0, Atk = 1, Hp = 2, Def = 3, Hit = 4, Cri = 5, Dge = 6 };
// An Awake fighter gathers energy and fires its stunt; an SB one never does.
enum class Awaken { Awake = 0, SB = 1 };
enum class Combater { Attacker = 0, defenser = 1 };
enum class TalkType { PreFight = 0, Fighting = 1, AfterFight = 2 };

// What a skill does in a fight, from its Skill_unitskillresult row. Without a row it strikes one
// enemy with a coefficient of 1.
struct CombatSkillStats {
  int id = 0;
  int unlockLevel = 0;
  SkillTarget camp = SkillTarget::Enemy;
  int targetNum = 1;
  float coefficient = 1;
  std::string addRate;  // "type_percent", the skill's bonus.
};

// A fighter's numbers: attack and hit points are the player's hero's where the player owns one.
struct FighterStats {
  int cid = 0;
  int level = 1;
  int order = 0;
  ElfType side = ElfType::Ours;
  int attack = 0;
  int maxHp = 0;
  int curHp = 0;
  int hit = 0;
  int critical = 0;
  int defense = 0;
  int evasion = 0;
  std::vector<CombatSkillStats> skills;  // The ordinary ones, in the row's order.
  CombatSkillStats stunt;
};

// The common settings that a fight reads.
struct CombatSettings {
  int maxRound = 0;        // BossBattleMaxRound
  int bossKillHpPre = 0;   // BossBattle_KillHPPre
  int atkAddEnergy = 0;    // AttackSkillEnergy
  int hitAddEnergy = 0;    // HitSkillEnergy
  int appHpAddEnergy = 0;  // AppHpSkillEnergy
  int attackAddProbability = 0;
  int skillAddProbability = 0;
  int hitAddProbability = 0;
  int otherShoutingAddProbability = 0;
  // The first talk rate of each side is drawn from [down, up).
  int talkDown[3] = {0, 0, 0};
  int talkUp[3] = {0, 0, 0};
  // The damage formula's constants.
  int defenseAmendVal = 100;
  int defenseVal = 2000;
  int critVal = 5000;
  int critRateVal = 2;
};

// The fight's own generator: given its seed and the teams, a fight is always the same. Nothing
// else draws from it.
class CombatRandom {
 public:
  explicit CombatRandom(uint64_t seed) : _bits(seed) {}
  // From min up to but not including max; min when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    return min + static_cast<int>(_bits() % static_cast<uint64_t>(int64_t{max} - min));
  }

 private:
  std::mt19937_64 _bits;
};

}  // namespace thornvale
