/*
 * Turns character ids and configuration into a finished Report. Fighter and Settings gather the
 * numbers from the tables and common settings, and Simulate builds both teams, sorts the attackers
 * and runs the fight on a generator seeded by the caller. The DoCombat overloads differ in whether
 * they pass awaken lists and in which team is built first. Both matter to the result, since
 * building a team may draw from the generator.
 */
#include "battle/combat/report_controller.h"

#include <stdexcept>

#include "battle/battle_manager.h"
#include "battle/combat/combat_const.h"
#include "battle/combat/combat_handle.h"
#include "config/common_cfg.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "heroes/hero_figures.h"
#include "tables/Character.h"
#include "tables/Skill.h"

namespace thornvale {
namespace {

// A missing row throws when the skill is required; otherwise it yields the default stats, which
// still strike one enemy.
CombatSkillStats SkillStats(int id, bool required) {
  const auto row = Skill_unitskillresult::Get(id);
  if (!row) {
    if (required) throw std::invalid_argument(Format("no skill {0}", id));
    return {};
  }
  // Filled by position, so this order has to follow the fields of CombatSkillStats.
  return {row->id,        row->skillUnlockLev, static_cast<SkillTarget>(row->camp),
          row->TargetNum, row->coefficient,    row->pro_addRate};
}

}  // namespace

ReportController& ReportController::Instance() {
  static constinit RunLocal<ReportController> instance;
  return *instance;
}

// Attack and hit points go through HeroFigures, with the row's value handed over; the other
// figures come straight from the row. An unknown id throws.
FighterStats ReportController::Fighter(int cid) {
  const auto row = Character_PropertyData::Get(cid);
  if (!row) throw std::invalid_argument(Format("no fighter {0}", cid));
  FighterStats stats{.cid = cid,
                     .level = row->Level,
                     .order = row->Order,
                     .side = static_cast<ElfType>(row->IsBoss),
                     .attack = HeroFigures::GetAttack(cid, row->Attack),
                     .maxHp = HeroFigures::GetMax_HP(cid, row->Hp),
                     .curHp = HeroFigures::GetCurHP(cid, row->Hp),
                     .hit = row->Hit,
                     .critical = row->Critical,
                     .defense = row->Defense,
                     .evasion = row->Evasion};
  for (const std::string& id : Split(row->SkillIds, '|')) {
    // An empty part between separators is skipped, but an id without a row stops the whole fighter
    // with an exception.
    if (!id.empty()) stats.skills.push_back(SkillStats(ParseInt(id), true));
  }
  // More lenient than the list above: text that is not a number becomes id 0, and an id without a
  // row gives default stats, so a fighter always has a stunt.
  stats.stunt = SkillStats(TryParseInt(row->SkillId).value_or(0), false);
  return stats;
}

CombatSettings ReportController::Settings(CombatType type) {
  const CommonCfg& common = CommonCfg::Instance();
  CombatSettings settings;
  settings.maxRound = common.GetInt("BossBattleMaxRound");
  // Other types keep 0; the boss check tests the type before it reads this.
  if (type == CombatType::Boss) settings.bossKillHpPre = common.GetInt("BossBattle_KillHPPre");
  settings.atkAddEnergy = CombatConst::AtkAddEnergy();
  settings.hitAddEnergy = CombatConst::HitAddEnergy();
  settings.appHpAddEnergy = CombatConst::AppHpAddEnergy();
  settings.attackAddProbability = common.GetInt("Attack_Add_Probability");
  settings.skillAddProbability = common.GetInt("Skill_Add_Probability");
  settings.hitAddProbability = common.GetInt("Hit_Add_Probability");
  settings.otherShoutingAddProbability = common.GetInt("Other_Shouting_Add_Probability");
  settings.defenseAmendVal = BattleManager::CONST_DefenseAmendVal;
  settings.defenseVal = BattleManager::CONST_DefenseVal;
  settings.critVal = BattleManager::CONST_CritVal;
  settings.critRateVal = BattleManager::CONST_CritRateVal;
  // The order follows the values of ElfType, because InitTalkRate indexes the ranges by side: Ours
  // is 0 and reads the "My" keys.
  const char* sides[] = {"My", "Monster", "Boss"};
  for (int side = 0; side < 3; ++side) {
    settings.talkDown[side] = common.GetInt(Format("{0}_Shouting_First_Down", sides[side]));
    settings.talkUp[side] = common.GetInt(Format("{0}_Shouting_First_up", sides[side]));
  }
  return settings;
}

// The same fighters, settings and seed play out the same fight, apart from the units' temporary
// ids.
Ref<Report> ReportController::Simulate(const Fight& fight, const CombatSettings& settings,
                                       uint64_t seed) {
  CombatRandom random(seed);
  // The handle keeps references to settings and random, so both have to outlive it; here they last
  // for the whole call.
  CombatHandle handle(settings, random);
  MissionCombat combat;
  combat.SetCombatType(fight.type);
  // Each team built may take a draw for its talk rate, so building the defenders first gives them
  // the first number and changes both rates.
  if (fight.defendersFirst)
    combat.SetDefCombatTeam(handle.GetCombatTeam(fight.def, fight.defAwaken));
  combat.SetAtkCombatTeam(handle.GetCombatTeam(fight.atk, fight.atkAwaken));
  if (!fight.defendersFirst)
    combat.SetDefCombatTeam(handle.GetCombatTeam(fight.def, fight.defAwaken));
  // Has to follow the building of the team, where awaken entries are matched by list position and
  // the first listed fighter sets the talk range. The defenders keep the order they were given,
  // which is also the order in which they are aimed at.
  combat.GetAtkCombatTeam()->Sort();
  handle.DoCombat(combat);
  return combat.GetReport();
}

namespace {

// Keeps the order of the ids, on which the awaken lists rely; one unknown id throws for the whole
// team.
std::vector<FighterStats> Fighters(const std::vector<int>& cids) {
  std::vector<FighterStats> fighters;
  for (const int cid : cids) fighters.push_back(ReportController::Fighter(cid));
  return fighters;
}

}  // namespace

// Passes no awaken lists, so every unit is SB and its energy reads 0.
Ref<Report> ReportController::DoCombat(const std::vector<int>& AtkTeam,
                                       const std::vector<int>& DefTeam, CombatType value,
                                       uint64_t seed) {
  return Simulate({.atk = Fighters(AtkTeam), .def = Fighters(DefTeam), .type = value},
                  Settings(value), seed);
}

// Each awaken list pairs with its team by position and may be shorter; fighters beyond its end are
// SB. The defenders are built first here.
Ref<Report> ReportController::DoCombat(const std::vector<int>& AtkTeam,
                                       const std::vector<Awaken>& AtkAwaken,
                                       const std::vector<int>& DefTeam,
                                       const std::vector<Awaken>& DefAwaken, CombatType value,
                                       uint64_t seed) {
  return Simulate({.atk = Fighters(AtkTeam),
                   .def = Fighters(DefTeam),
                   .atkAwaken = AtkAwaken,
                   .defAwaken = DefAwaken,
                   .defendersFirst = true,
                   .type = value},
                  Settings(value), seed);
}

Ref<Report> ReportController::DoCombatAwake(const std::vector<int>& AtkTeam,
                                            const std::vector<int>& DefTeam, CombatType value,
                                            uint64_t seed) {
  // Nobody gathers energy: the same as DoCombat without awaken lists.
  return DoCombat(AtkTeam, DefTeam, value, seed);
}

}  // namespace thornvale
