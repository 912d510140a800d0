/*
 * Plays a turn-based fight to its end in one call and records it in a Report. DoCombat repeats
 * StartRound until one side has nobody alive or the round limit is reached; in a round the
 * attackers act, then, except in Explore fights, the defenders, and then both teams settle.
 * StartFight writes each result into its target at once, so a later action of the same round meets
 * the changed hit points and energy. The rolls share one generator, so adding, dropping or
 * reordering a draw changes the rest of the fight.
 */
#include "battle/combat/combat_handle.h"

#include <climits>
#include <cmath>
#include "battle/combat/combat_const.h"

#include "core/log.h"
#include "engine/base/format.h"
#include "util/text_forms.h"

namespace thornvale {
namespace {

constexpr int kTempSidLength = 10;

// Integer arithmetic truncates, and a zero divisor gives 0.
int Div(int a, int b) { return b == 0 ? 0 : a / b; }
// Multiplies before dividing so that small percentages survive: 7 at 50 percent is 350 / 100 = 3.
// The product has to fit in an int.
int Share(int value, int percent) { return value * percent / 100; }

// A whole number of a float: an infinite one is the smallest integer, and one beyond the range of
// integers stops at its end rather than wrapping.
int ToWhole(float x) {
  // Casting an infinity or a NaN to int is undefined, so both leave here, a positive infinity as
  // INT_MIN too.
  if (std::isinf(x) || std::isnan(x)) return INT_MIN;
  // The bound is 2^31 because a float cannot hold INT_MAX exactly; -2^31 itself fits an int, so
  // the lower test is strict.
  if (x >= 2147483648.0f) return INT_MAX;
  if (x < -2147483648.0f) return INT_MIN;
  return static_cast<int>(x);
}

int ToDamage(float x) { return ToWhole(std::floor(x)); }

}  // namespace

// Awaken entries match fighters by position, and a fighter past the end of a shorter list is SB.
Ref<CombatTeam> CombatHandle::GetCombatTeam(const std::vector<FighterStats>& fighters,
                                            const std::vector<Awaken>& awakens) {
  auto team = MakeRef<CombatTeam>();
  for (size_t i = 0; i < fighters.size(); ++i) {
    const Awaken awaken = i < awakens.size() ? awakens[i] : Awaken::SB;
    team->AddUnit(MakeRef<CombatUnit>(fighters[i], awaken, GetRandomString(kTempSidLength)));
  }
  // Comes after the units are added, because the rate's range depends on the side of the first
  // one.
  team->InitTalkRate(_settings, _random);
  return team;
}

// Needs both teams set. It changes their units in place and appends to the report that the combat
// already holds.
void CombatHandle::DoCombat(MissionCombat& combat) {
  // Kept in a member because the round, the boss check and the skill choice all read it later.
  combatType = combat.GetCombatType();
  const Ref<CombatTeam>& atkTeam = combat.GetAtkCombatTeam();
  const Ref<CombatTeam>& defTeam = combat.GetDefCombatTeam();
  Report& report = *combat.GetReport();
  report.setAtkTeam(atkTeam);
  report.SetDefTeam(defTeam);
  // Tested before each round, so a limit of 0 plays none and a living defender wins at once.
  while (atkTeam->HasLiveUnit() && defTeam->HasLiveUnit() && report.roundNum() < _settings.maxRound)
    report.AddRound(StartRound(*atkTeam, *defTeam));
  // The defender holds out: it wins at the round limit too.
  const bool defenderStands = defTeam->HasLiveUnit();
  report.SetWinner(defenderStands ? Combater::defenser : Combater::Attacker);
  report.SetWinnerPlayers(defenderStands ? defTeam : atkTeam);
}

Ref<ReportRound> CombatHandle::StartRound(CombatTeam& atkTeam, CombatTeam& defTeam) {
  auto round = MakeRef<ReportRound>();
  Round_TeamVsTeam(atkTeam, defTeam, *round);
  if (combatType != CombatType::Explore) Round_TeamVsTeam(defTeam, atkTeam, *round);
  // Runs once, after both passes, so that a unit keeps the same ordinary skill up for the whole
  // round.
  SettleBuff(atkTeam, defTeam);
  return round;
}

void CombatHandle::Round_TeamVsTeam(CombatTeam& actors, CombatTeam& opponents, ReportRound& round) {
  for (const Ref<CombatUnit>& unit : actors.Team) {
    // Checked anew for each unit, since an earlier action in this pass may have killed the last
    // opponent.
    if (!unit->IsLive() || !opponents.HasLiveUnit()) continue;
    // Also checked before each actor: one attacker may bring the boss down to the threshold and
    // the next one finishes it, which ends the pass for the others.
    if (BossIsAtKillThreshold(opponents)) {
      round.Add(StartLastFight(unit, {opponents.Team.front()}, unit->GetStuntSkill()));
      return;
    }
    const Ref<CombatUnitSkill> skill = ChooseSkill(*unit);
    round.Add(StartFight(unit, ChooseTargets(*skill, actors, opponents), skill));
  }
}

bool CombatHandle::BossIsAtKillThreshold(const CombatTeam& opponents) const {
  if (combatType != CombatType::Boss || opponents.Team.empty()) return false;
  const CombatUnit& boss = *opponents.Team.front();
  if (boss.GetElfType() != ElfType::Boss) return false;
  // Whole percent, rounded down: 59 of 1000 hit points is 5900 / 1000 = 5, which meets a threshold
  // of 5.
  return Div(boss.GetCurHp() * 100, boss.GetMaxHp()) <= _settings.bossKillHpPre;
}

Ref<CombatUnitSkill> CombatHandle::ChooseSkill(CombatUnit& unit) const {
  // Strictly above the maximum, so a unit exactly at it still uses an ordinary skill. Taking the
  // stunt resets the energy, which is why the unit is not const.
  if (unit.Energy() > CombatConst::MaxEnergy) return unit.GetStuntSkill();
  if (auto skill = unit.GetCurrentSkill(combatType)) return skill;
  // A fighter without an unlocked skill still strikes a plain blow.
  return MakeRef<CombatUnitSkill>(CombatSkillStats{}, false);
}

// Takes the first living units in team order: with a target number of 2 and the first of four
// dead, the second and third are chosen. Fewer living units give a shorter list.
std::vector<Ref<CombatUnit>> CombatHandle::ChooseTargets(const CombatUnitSkill& skill,
                                                         const CombatTeam& actors,
                                                         const CombatTeam& opponents) {
  const CombatTeam& side = skill.GetTarget() == SkillTarget::Ours ? actors : opponents;
  std::vector<Ref<CombatUnit>> targets;
  for (const Ref<CombatUnit>& unit : side.Team) {
    if (std::ssize(targets) >= skill.GetTargetNum()) break;
    if (unit->IsLive()) targets.push_back(unit);
  }
  return targets;
}

Ref<ReportRoundFight> CombatHandle::StartFight(const Ref<CombatUnit>& atkUnit,
                                               const std::vector<Ref<CombatUnit>>& hitUnits,
                                               const Ref<CombatUnitSkill>& skill) {
  auto fight = MakeRef<ReportRoundFight>(atkUnit, hitUnits, skill);
  const bool heals = skill->GetTarget() == SkillTarget::Ours;
  // Only a skill aimed at foes gathers the attack's energy; any other camp gathers the heal's.
  const bool strikes = skill->GetTarget() == SkillTarget::Enemy;
  // A stunt has already reset the energy to 0, so after one the actor holds just this gain.
  atkUnit->Energy(atkUnit->Energy() +
                  (strikes ? _settings.atkAddEnergy : _settings.appHpAddEnergy));
  // Read back rather than computed, so an SB unit records 0. It is taken before the targets gain:
  // a healer that is its own target gains again below, and that total goes into the energies.
  fight->AtkEnergy(atkUnit->Energy());
  std::vector<int> damages;
  std::vector<int> energies;
  for (const Ref<CombatUnit>& target : hitUnits) {
    const int d = DoFight(*atkUnit, *target, *skill);
    if (heals) {
      target->SetCurHp(target->GetCurHp() + d);
      target->Energy(target->Energy() + _settings.appHpAddEnergy);
      damages.push_back(d);
    } else {
      target->SetCurHp(target->GetCurHp() - d);
      // Tested after the subtraction. Targets were alive when chosen, so each is listed as dead at
      // most once.
      if (!target->IsLive()) fight->AddDeadUnit(target);
      target->Energy(target->Energy() + _settings.hitAddEnergy);
      damages.push_back(-d);
    }
    // Both lists get one entry a target, in the order of hitUnits; readers of the report pair them
    // by index.
    energies.push_back(target->Energy());
  }
  fight->SetDamge(std::move(damages));
  fight->SetEnergy(std::move(energies));
  return fight;
}

// Settles the outcome without DoFight, so it draws nothing, and it records no energies.
Ref<ReportRoundFight> CombatHandle::StartLastFight(const Ref<CombatUnit>& atkUnit,
                                                   const std::vector<Ref<CombatUnit>>& hitUnits,
                                                   const Ref<CombatUnitSkill>& skill) {
  auto fight = MakeRef<ReportRoundFight>(atkUnit, hitUnits, skill);
  const bool heals = skill->IsSkill() && skill->GetTarget() == SkillTarget::Ours;
  std::vector<int> damages;
  for (const Ref<CombatUnit>& target : hitUnits) {
    // Read before the change, as the report needs the amount: a boss at 40 drops to 0 and is
    // recorded as -40.
    const int hp = target->GetCurHp();
    if (heals) {
      target->SetCurHp(2 * hp);
      damages.push_back(hp);
    } else {
      target->SetCurHp(0);
      fight->AddDeadUnit(target);
      damages.push_back(-hp);
    }
  }
  fight->SetDamge(std::move(damages));
  return fight;
}

// Returns an unsigned amount of change; StartFight decides whether it is added or taken. An
// ordinary skill draws once for the hit and again for the critical only if it lands, while a stunt
// draws nothing.
int CombatHandle::DoFight(const CombatUnit& atkUnit, const CombatUnit& defUnit,
                          const CombatUnitSkill& skill) {
  const BuffType bonus = skill.GetAddBuffType();
  const int rate = skill.GetAddBuffRate();
  // The rate replaces the neutral 100 for the one matching figure: an Atk rate of 150 turns an
  // attack of 200 into 300.
  const int attackRate = bonus == BuffType::Atk ? rate : 100;
  const int hitRate = bonus == BuffType::Hit ? rate : 100;
  const int criticalRate = bonus == BuffType::Cri ? rate : 100;
  bool isCritical = false;
  // A stunt always lands and is never critical.
  if (!skill.IsSkill()) {
    if (!IsHit(Share(atkUnit.GetHit(), hitRate), defUnit.GetEvasion())) {
      Log::Debug(Format("CombatHandle.DoFight() aid={0}, did={1}, sid={2}", atkUnit.GetCid(),
                        defUnit.GetCid(), skill.GetSkillId()));
      return 0;
    }
    isCritical = IsCritical(Share(atkUnit.GetCritical(), criticalRate));
  }
  const int base = CalcDamage(Share(atkUnit.GetAtk(), attackRate), defUnit.GetDef(), isCritical);
  // The coefficient comes on top of the full blow and the result rounds up: 0.25 on a base of 101
  // gives 126.25, so 127.
  const int damage = ToWhole(std::ceil((skill.GetSkillCoeff() + 1.0f) * static_cast<float>(base)));
  Log::Debug(Format("CombatHandle.DoFight() aid={0}, did={1}, sid={2}, isCri={3}, damage={4}",
                    atkUnit.GetCid(), defUnit.GetCid(), skill.GetSkillId(), isCritical, damage));
  return damage;
}

bool CombatHandle::IsHit(int hitValue, int evaValue) {
  // Every blow draws, so that the draws keep their order; nothing evades without evasion.
  const int roll = _random.Range(0, 100);
  // A hit value of 450 against an evasion of 500 gives 90, so rolls 0 to 89 land; from 100 up no
  // roll can miss. Evasion 0 needs its own test, because Div would give 0 and the blow would fail.
  return evaValue == 0 || Div(hitValue * 100, evaValue) > roll;
}

bool CombatHandle::IsCritical(int criValue) {
  // With critVal 5000, a value of 1000 gives 20, so rolls 0 to 19 are critical.
  return Div(criValue * 100, _settings.critVal) > _random.Range(0, 100);
}

int CombatHandle::CalcDamage(int atkValue, int defValue, bool isCritical) const {
  // An integer quotient, 0 for every defence from 0 up: the sample bosses are tuned to it.
  const int q = Div(defValue - _settings.defenseAmendVal, defValue + _settings.defenseVal);
  float x = static_cast<float>(1 - q) * static_cast<float>(atkValue);
  if (isCritical) x *= static_cast<float>(_settings.critRateVal);
  return ToDamage(x);
}

// Keeps the fraction that the int overload drops, and the argument types alone pick between them;
// DoFight passes ints. With the default constants, a defence of 2200 gives 2100 / 4200 = 0.5, so
// an attack of 500 deals 250, or 500 when critical.
int CombatHandle::CalcDamage(float atkValue, float defValue, bool isCritical) const {
  const float q = (defValue - static_cast<float>(_settings.defenseAmendVal)) /
                  (static_cast<float>(_settings.defenseVal) + defValue);
  float x = (1 - q) * atkValue;
  if (isCritical) x *= static_cast<float>(_settings.critRateVal);
  return ToDamage(x);
}

void CombatHandle::SettleBuff(CombatTeam& atkTeam, CombatTeam& defTeam) {
  for (CombatTeam* team : {&atkTeam, &defTeam}) {
    for (const Ref<CombatUnit>& unit : team->Team) unit->SettleBuff();
  }
}

// Compares sides, not teams: two Ours fighters count as the same even when they stand in opposing
// teams.
bool CombatUtils::IsSameTeam(const CombatUnit& a, const CombatUnit& b) {
  const auto enemySide = [](ElfType side) { return side != ElfType::Ours; };
  return a.GetElfType() == b.GetElfType() ||
         (enemySide(a.GetElfType()) && enemySide(b.GetElfType()));
}

}  // namespace thornvale
