#pragma once

#include <vector>

#include "battle/combat/report.h"

namespace thornvale {

// One fight's inputs and its report.
class MissionCombat {
 public:
  void SetCombatType(CombatType value) { combatType = value; }
  CombatType GetCombatType() const { return combatType; }
  void SetAtkCombatTeam(Ref<CombatTeam> team) { atkTeam = std::move(team); }
  void SetDefCombatTeam(Ref<CombatTeam> team) { defTeam = std::move(team); }
  const Ref<CombatTeam>& GetAtkCombatTeam() const { return atkTeam; }
  const Ref<CombatTeam>& GetDefCombatTeam() const { return defTeam; }
  const Ref<Report>& GetReport() const { return _report; }
  // Starts the fight's report again, empty.
  void InitCombatReport() { _report = MakeRef<Report>(); }

 private:
  Ref<CombatTeam> atkTeam;
  Ref<CombatTeam> defTeam;
  CombatType combatType = CombatType::Normal;
  Ref<Report> _report = MakeRef<Report>();
};

// The rules of a turn-based fight, computed whole in one call.
class CombatHandle {
 public:
  CombatHandle(const CombatSettings& settings, CombatRandom& random)
      : _settings(settings), _random(random) {}

  // Draws the team's first talk rate.
  Ref<CombatTeam> GetCombatTeam(const std::vector<FighterStats>& fighters,
                                const std::vector<Awaken>& awakens);
  void DoCombat(MissionCombat& combat);

  // The formulas. A zero evasion never stops a blow.
  bool IsHit(int hitValue, int evaValue);
  bool IsCritical(int criValue);
  int CalcDamage(int atkValue, int defValue, bool isCritical) const;
  int CalcDamage(float atkValue, float defValue, bool isCritical) const;

 private:
  Ref<ReportRound> StartRound(CombatTeam& atkTeam, CombatTeam& defTeam);
  void Round_TeamVsTeam(CombatTeam& actors, CombatTeam& opponents, ReportRound& round);
  // The boss is finished off once it falls to the kill threshold.
  bool BossIsAtKillThreshold(const CombatTeam& opponents) const;
  Ref<CombatUnitSkill> ChooseSkill(CombatUnit& unit) const;
  static std::vector<Ref<CombatUnit>> ChooseTargets(const CombatUnitSkill& skill,
                                                    const CombatTeam& actors,
                                                    const CombatTeam& opponents);
  Ref<ReportRoundFight> StartFight(const Ref<CombatUnit>& atkUnit,
                                   const std::vector<Ref<CombatUnit>>& hitUnits,
                                   const Ref<CombatUnitSkill>& skill);
  Ref<ReportRoundFight> StartLastFight(const Ref<CombatUnit>& atkUnit,
                                       const std::vector<Ref<CombatUnit>>& hitUnits,
                                       const Ref<CombatUnitSkill>& skill);
  int DoFight(const CombatUnit& atkUnit, const CombatUnit& defUnit, const CombatUnitSkill& skill);
  static void SettleBuff(CombatTeam& atkTeam, CombatTeam& defTeam);

  const CombatSettings& _settings;
  CombatRandom& _random;
  CombatType combatType = CombatType::Normal;
};

// Whether two fighters fight on one side: monsters and bosses do.
struct CombatUtils {
  static bool IsSameTeam(const CombatUnit& a, const CombatUnit& b);
};

}  // namespace thornvale
