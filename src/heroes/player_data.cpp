/*
 * Derives a fighter's battle numbers from a table row and its star level, then serves them to two
 * ways of fighting. UpdateValueCommon copies the row and applies the star bonus; SkillDataInit
 * adds the skills' bonuses to whatever stands there, so it belongs after a derivation and once for
 * each. In a real-time fight damage() asks the rules object for each roll. In playback
 * InitBossBattle opens a map of blows, which Hurt fills and GetDamgeCurrentRound empties.
 */
#include "heroes/player_data.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "battle/combat/combat_handle.h"
#include "battle/skill_vo.h"
#include "config/common_cfg.h"
#include "core/log.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "heroes/hero_figures.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"
#include "tables/Skill.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// These numbers are the type part of a table's "type_amount", so they can't be renumbered freely.
// A type outside 1 to 6 survives the cast but matches no case in AddBonus and changes nothing.
enum class BonusStat { Atk = 1, Hp = 2, Def = 3, Hit = 4, Cri = 5, Dge = 6 };

// A skill's bonus list: "type_amount" joined by ",".
template <class Apply>
void ForEachBonus(std::string_view text, Apply apply) {
  if (text.empty()) return;
  // "1_0.1,2_0.05" calls apply twice: Atk with "0.1", then Hp with "0.05". The amount stays text
  // because rates are read as floats and amounts as whole numbers.
  for (const std::string& item : Split(text, ',')) {
    const std::vector<std::string> parts = Split(item, '_');
    if (parts.size() < 2) throw FormatError("a skill bonus without '_': " + item);
    apply(static_cast<BonusStat>(ParseInt(parts[0])), parts[1]);
  }
}

}  // namespace

int PlayerData::StarLevel() const {
  // A negative level means not read yet. The lookup stores its answer, and a card without a row is
  // stored as 0, so it isn't looked up again.
  if (_starLevel >= 0) return _starLevel;
  const auto card = CharacterStatic_Data::Get(CardID);
  _starLevel = card ? card->InitStar : 0;
  return _starLevel;
}

// Attack and hit points don't follow a new level by themselves: the star bonus is applied only
// while a row is derived, so set the level before UpdatePlayerData.
void PlayerData::StarLevel(int value) {
  _starLevel = value;
  const int card = localpropertydata ? localpropertydata->CardID : CardID;
  // Rows are keyed by card and star together: card 1001 at star 3 is row 100103.
  characterStarUp = Character_StarUp::Get(card * 100 + value);
  // Cleared first, so that a star without a row or without costs leaves an empty list and not the
  // former star's costs.
  itemdataList.clear();
  if (characterStarUp && !characterStarUp->UpStar_NeedItems.empty())
    itemdataList = CoverToMultassetsT(characterStarUp->UpStar_NeedItems);
}

void PlayerData::GetCurMaxStar() {
  if (!characterStarUp) return;
  const int card = localpropertydata ? localpropertydata->CardID : CardID;
  Ref<Character_StarUp> reached = characterStarUp;
  // Climbs until a row is missing or its quality is higher. From star 2 of quality 1, with star 3
  // of quality 1 and star 4 of quality 2, it stops at 4 and keeps star 3's StarNum.
  for (int star = StarLevel() + 1;; ++star) {
    const auto next = Character_StarUp::Get(card * 100 + star);
    if (!next || next->QualityID > characterStarUp->QualityID) break;
    reached = next;
  }
  _maxStarLevel = reached->StarNum;
}

void PlayerData::UpdateValueCommon(const Ref<Character_PropertyData>& row) {
  localpropertydata = row;
  m_id = row->ID;
  m_model = row->modelId;
  m_nextLevelId = row->LevelUPNext;
  Level(row->Level);
  m_AttackType = row->AttackType;
  m_Type = row->Type;
  m_attackVal = static_cast<float>(row->Attack);
  m_max_hp = m_cur_hp = static_cast<float>(row->Hp);
  m_defenseVal = static_cast<float>(row->Defense);
  m_Hit = row->Hit;
  m_Critical = row->Critical;
  m_Evasion = row->Evasion;
  m_alienType = row->AlienType;
  bigskill = TryParseInt(row->SkillId).value_or(0);
  CardID = row->CardID;
  m_distanceAttack = row->AttackDistance;
  m_icon = row->Icon;
  SquareIcon = row->SquareIcon;
  _professionalValue = row->Professional;
  _concentrationValue = row->Concentration;
  // Has to follow the copies above: it scales attack and hit points in place, and StarLevel() may
  // look the card up by CardID.
  ApplyStarBonus();
  skillIds = Split(row->SkillIds, '|', EmptyParts::kSkip);
  for (const std::string& id : skillIds) {
    // The skill lists are appended to, which is why UpdatePlayerData empties them before it
    // derives again.
    m_skillDatas.emplace_back(ParseInt(id), 1, 0);
    skillvoList.push_back(MakeRef<SkillVO>(ParseInt(id)));
  }
}

// "Character_Star_AddPro" is a_b_p_c: the share of attack, of hit points, and the professional and
// concentration points that each star adds.
void PlayerData::ApplyStarBonus() {
  const std::vector<std::string> shares =
      Split(CommonCfg::Instance().Get("Character_Star_AddPro"), '_');
  if (shares.size() < 4) throw FormatError("Character_Star_AddPro needs four numbers");
  const float stars = static_cast<float>(StarLevel());
  // The bonus is linear in stars, not compounded: a share of 0.1 on 200 attack at 3 stars adds 0.1
  // * 600, giving 260.
  m_attackVal += ParseFloat(shares[0]) * (m_attackVal * stars);
  m_max_hp += ParseFloat(shares[1]) * (m_max_hp * stars);
  m_cur_hp = m_max_hp;
  // The cast drops the fraction of the total, not of each star: 0.5 a star adds 1 at 3 stars.
  _professionalValue += static_cast<int>(ParseFloat(shares[2]) * stars);
  _concentrationValue += static_cast<int>(ParseFloat(shares[3]) * stars);
}

void PlayerData::UpdatePlayerData(const Ref<Character_PropertyData>& row) {
  m_skillDatas.clear();
  skillvoList.clear();
  UpdateValueCommon(row);
}

// Whole-number stats take the largest whole number not above what is added.
template <class Added>
void PlayerData::AddBonus(int stat, Added added) {
  const auto whole = [&](int value) {
    // Flooring differs from a cast below zero: a rate of -0.1 on 15 gives -1.5 and takes off 2,
    // while 0.1 adds 1.
    return static_cast<int>(std::floor(added(static_cast<float>(value))));
  };
  switch (static_cast<BonusStat>(stat)) {
    case BonusStat::Atk:
      m_attackVal += added(m_attackVal);
      break;
    case BonusStat::Hp:
      m_max_hp += added(m_max_hp);
      // Current hit points are passed through on their own, so a rate keeps their proportion to
      // the maximum: 0.1 turns 50 of 100 into 55 of 110.
      m_cur_hp += added(m_cur_hp);
      break;
    case BonusStat::Def:
      m_defenseVal += added(m_defenseVal);
      break;
    case BonusStat::Hit:
      m_Hit += whole(m_Hit);
      break;
    case BonusStat::Cri:
      m_Critical += whole(m_Critical);
      break;
    case BonusStat::Dge:
      m_Evasion += whole(m_Evasion);
      break;
  }
}

// A skill's rates are shares of the stat as it stands, each after the one before; its amounts add.
void PlayerData::SkillDataInit(const Character_PropertyData& row) {
  for (const std::string& id : Split(row.SkillIds, '|', EmptyParts::kSkip)) {
    const auto skill = Skill_unitskillresult::Get(ParseInt(id));
    if (!skill || skill->skilltype != 0) continue;
    // Rates go before amounts within a skill. Two rates of 0.1 on 100 attack give 110, then 121,
    // and an amount of 5 makes 126; the next skill's rate then works on 126.
    ForEachBonus(skill->pro_addRate, [this](BonusStat stat, const std::string& text) {
      const float rate = ParseFloat(text);
      AddBonus(static_cast<int>(stat), [rate](float value) { return rate * value; });
    });
    ForEachBonus(skill->pro_addValue, [this](BonusStat stat, const std::string& text) {
      const float amount = static_cast<float>(ParseInt(text));
      AddBonus(static_cast<int>(stat), [amount](float) { return amount; });
    });
  }
}

int PlayerData::FightingValue() const {
  // Equals 2100 / (defense + 2000), so it shrinks as defense grows: 1 at 100 and 0.875 at 400.
  // Dividing hit points by it makes defense count as extra health.
  const float defense = 1 - (m_defenseVal - 100) / (m_defenseVal + 2000);
  const float power =
      localpropertydata->Coefficient *
      (m_attackVal * ((m_max_hp / defense) * static_cast<float>(m_Critical + 1)) / 100);
  // Converting an infinity or a NaN to int is undefined, so such a power becomes the lowest int
  // instead.
  if (!std::isfinite(power)) return std::numeric_limits<int>::min();
  return static_cast<int>(power);
}

void PlayerData::InitBossBattle() {
  _damgeSource = DamgeSource::Report;
  // A fresh map also drops the blows of an earlier playback that were never taken.
  atkId2Damge.emplace();
  // A record without a row is no hero of the player's.
  if (CiD != 0)
    m_max_hp = static_cast<float>(HeroFigures::GetMax_HP(CiD, static_cast<int>(m_max_hp)));
  roundStartHp = roundEndHp = m_max_hp;
}

void PlayerData::Hurt(const std::string& atkId, int damge) {
  if (!atkId2Damge) throw std::logic_error("a report's blow on a fighter that plays none back");
  (*atkId2Damge)[atkId] = damge;
  // The round's end counts every blow, even one whose entry is replaced: -30 and then -20 from one
  // attacker leave -20 in the map but lower the end by 50.
  roundEndHp += static_cast<float>(damge);
}

float PlayerData::GetDamgeCurrentRound(const std::string& atkId) {
  if (!atkId2Damge) return 0;
  const auto entry = atkId2Damge->find(atkId);
  if (entry == atkId2Damge->end()) return 0;
  const int damge = entry->second;
  // Each entry is paid out once; a second call for the same attacker gives 0 until Hurt adds
  // another.
  atkId2Damge->erase(entry);
  return static_cast<float>(damge);
}

void PlayerData::SetRoundEndLiveState(bool /*flag*/) { roundStartHp = roundEndHp = 0; }

namespace {

// The share of a skill's row that a real-time hit adds: a lasting effect adds none.
int RowStep(const Skill_unitskillresult* row, int damage) {
  if (!row || row->effect != 0 || row->time < 1) return 0;
  // With coefficient 0.5, damage 100, time 3 and harm 10 this is floor(16.67) + 10 = 26. The check
  // on time above also keeps the divisor from being 0.
  return static_cast<int>(std::floor(row->coefficient * static_cast<float>(damage) /
                                     static_cast<float>(row->time))) +
         row->harm;
}

}  // namespace

int PlayerData::damage(const SkillVO& skillvo, const PlayerData& attackPlayer,
                       CombatHandle& rules) const {
  const Skill_unitskillresult* row = skillvo.localUnitSkillResult.get();
  const int sid = row ? row->id : 0;
  // The hit is settled first, so a miss never asks the rules for a critical.
  if (!rules.IsHit(attackPlayer.m_Hit, m_Evasion)) {
    Log::Debug(Format("{0}.damage() aid={1}, did={2}, sid={3}", "PlayerData", attackPlayer.m_id,
                      m_id, sid));
    return 0;
  }
  const bool critical = rules.IsCritical(attackPlayer.m_Critical);
  int d = rules.CalcDamage(attackPlayer.m_attackVal, m_defenseVal, critical);
  // The row's share is taken from the damage after the critical, so a critical raises both parts.
  // Nothing is subtracted here: the method is const, and the caller applies the result.
  d += RowStep(row, d);
  Log::Debug(Format("{0}.damage() aid={1}, did={2}, sid={3}, isCrit={4}, harm={5}", "PlayerData",
                    attackPlayer.m_id, m_id, sid, critical, d));
  return d;
}

}  // namespace thornvale
