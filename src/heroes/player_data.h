#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "heroes/base_character_data.h"
#include "util/assets_entry.h"

namespace thornvale {

struct Character_PropertyData;
struct Character_StarUp;
struct SkillVO;
struct EquipVO;
class CombatHandle;

// Where a fighter's blows come from: a fight report played back, or the fight's own rules.
enum class DamgeSource { Report = 1, Realtime = 2 };

// Where a fighter stands in its line, the row's Type.
enum class ArmsType { front = 1, back = 2 };

// One skill of a fighter's row, at its level.
struct SkillData {
  SkillData(int id, int level, int type) : m_id(id), m_level(level), m_type(type) {}
  int m_id;
  int m_level;
  int m_type;
};

// A hero, or any fighter: its numbers derived from a Character_PropertyData row, its star level
// and its skills.
class PlayerData : public BaseCharacterData {
 public:
  PlayerData() = default;
  explicit PlayerData(const Ref<Character_PropertyData>& row) { UpdateValueCommon(row); }

  CConst::CharacterType CharacterType() const override { return CConst::CharacterType::Hero; }
  int StarLevel() const override;
  // Also reads what the next star costs.
  void StarLevel(int value) override;

  void UpdateValueCommon(const Ref<Character_PropertyData>& row);
  // Derives the numbers again from a row, without the skills' bonuses.
  void UpdatePlayerData(const Ref<Character_PropertyData>& row);
  void SkillDataInit(const Character_PropertyData& row);

  ArmsType GetArmsType() const { return static_cast<ArmsType>(m_Type); }
  int maxStarLevel() const { return _maxStarLevel; }
  void maxStarLevel(int value) { _maxStarLevel = value; }
  // The highest star that the card reaches from its current one without rising in quality.
  void GetCurMaxStar();

  int Professional() const { return _professionalValue; }
  int Concentration() const { return _concentrationValue; }
  // The combat power.
  int FightingValue() const;
  // What one hit of the attacker's skill takes from this fighter, rolled by the rules: 0 on a miss.
  int damage(const SkillVO& skillvo, const PlayerData& attackPlayer, CombatHandle& rules) const;
  // From now on this fighter plays back a report's blows instead of rolling them, from the
  // hit points of the player's hero of its row where the player owns one.
  void InitBossBattle();
  DamgeSource GetDamgeSource() const { return _damgeSource; }

  // The report's change of hit points that this fighter takes from the attacking unit's blow,
  // negative for damage and positive for a heal; it also moves the round's end. An entry that no
  // skill has taken yet gives way to the attacker's next one, whose blow is the one on screen.
  void Hurt(const std::string& atkId, int damge);
  // Takes the attacker's entry as its skill strikes: 0 when there is none.
  float GetDamgeCurrentRound(const std::string& atkId);
  bool HasDamgeFrom(const std::string& atkId) const {
    return atkId2Damge && atkId2Damge->contains(atkId);
  }
  // The next fight starts from the hit points that the last one ended with.
  void ClearRoundData() { roundStartHp = roundEndHp; }
  float GetRoundStartHp() const { return roundStartHp; }
  float GetRoundEndHp() const { return roundEndHp; }
  int GetRoundEndEnergy() const { return roundEndEnergy; }
  void SetRoundEndEnergy(int energy) { roundEndEnergy = energy; }
  // The report has the fighter fall in this fight: it ends with no hit points.
  void SetRoundEndLiveState(bool flag);
  bool IsLiveWhenRoundStart() const { return roundStartHp > 0; }
  bool IsLiveWhenRoundEnd() const { return roundEndHp > 0; }

  int m_id = 0;           // The row's ID.
  int m_nextLevelId = 0;  // The row's LevelUPNext: negative at the top level.
  std::string m_icon;
  std::string SquareIcon;
  std::string m_model;
  int m_AttackType = 0;
  int m_Type = 0;
  int m_Hit = 0;
  int m_Critical = 0;
  int m_Evasion = 0;
  int bigskill = 0;
  float m_distanceAttack = 0.5f;
  // How far a fighter looks for foes, its attack's opening, and how often it looks.
  float m_distanceDetection = 1;
  float m_angleAttack = 360;
  float m_mapDetectionFrequency = 1;
  float m_visionDetectionFrequency = 0.02f;
  float m_attackDetectionFrequency = 1;
  float m_attackVal = 10;
  float m_defenseVal = 10;
  int m_alienType = 0;
  float m_max_hp = 100;
  float m_cur_hp = 100;
  float m_max_MP = 100;
  float m_cur_MP = 100;
  std::vector<std::string> skillIds;
  std::vector<SkillData> m_skillDatas;
  std::vector<Ref<SkillVO>> skillvoList;
  std::vector<Ref<EquipVO>> equipvoList;
  // What the next star costs.
  std::vector<AssetsEntry> itemdataList;
  Ref<Character_PropertyData> localpropertydata;
  Ref<Character_StarUp> characterStarUp;

 private:
  void ApplyStarBonus();
  template <class Added>
  void AddBonus(int stat, Added added);

  mutable int _starLevel = 0;  // Negative: the card's first star, read when asked.
  int _professionalValue = 0;
  int _concentrationValue = 0;
  int _maxStarLevel = 5;
  DamgeSource _damgeSource = DamgeSource::Realtime;
  // The report's entries by the attacking unit's tempSid, kept apart for two fighters of one kind;
  // none before InitBossBattle.
  std::optional<std::map<std::string, int>> atkId2Damge;
  float roundStartHp = 0;
  float roundEndHp = 0;
  int roundEndEnergy = 0;
};

}  // namespace thornvale
