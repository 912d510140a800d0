/*
 * Holds a fight as a tree: a Report has rounds, a round has actions, and an action has its units,
 * its skill and lists of results. The combat code fills it in playing order, and readers walk it
 * by index. Units and teams are shared with the fight rather than snapshotted, so their own hit
 * points show the latest state, while the numbers of a single action are in that action's lists.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/combat/combat_team.h"

namespace thornvale {

// One action of a fight: who struck whom with what, and what it did to each target.
class ReportRoundFight : public RefCounted {
 public:
  // Size of each talk list, so talk indexes run from 0 to 2.
  static constexpr int TALK_NUM = 3;

  // The targets are fixed here, and the defenders' talk flags are sized to them, one row a target.
  ReportRoundFight(Ref<CombatUnit> atkUnit, std::vector<Ref<CombatUnit>> hitUnits,
                   Ref<CombatUnitSkill> skill);

  const Ref<CombatUnit>& GetAtkUnit() const { return atkUnit; }
  const std::vector<Ref<CombatUnit>>& GetHitUnits() const { return hitUnits; }
  const Ref<CombatUnitSkill>& GetSkill() const { return skill; }
  // The actor's energy after its own gain; 0 if never set.
  int AtkEnergy() const { return atkEnergy; }
  void AtkEnergy(int value) { atkEnergy = value; }
  // Signed hp changes, one a target: negative for damage, 0 for a miss, positive for a heal.
  void SetDamge(std::vector<int> list) { listDamge = std::move(list); }
  // Runs parallel to GetHitUnits: entry 1 belongs to the second target.
  const std::vector<int>& GetDamges() const { return listDamge; }
  void SetEnergy(std::vector<int> list) { listEnergy = std::move(list); }
  // Also parallel to the targets, but empty when the action recorded no energies; check the size
  // before indexing.
  const std::vector<int>& GetEnergy() const { return listEnergy; }
  const std::vector<Ref<CombatUnit>>& GetDeadUnit() const { return DeadUnits; }
  void AddDeadUnit(Ref<CombatUnit> unit) { DeadUnits.push_back(std::move(unit)); }
  int GetAllDamages() const;
  // One id an action; a second call replaces the first.
  void AddBuff(int id) { buffId = id; }
  int GetBuff() const { return buffId; }
  // Throws for a target that has one already.
  void AddDeBuff(int hitUnitId, int id);
  const std::map<int, int>& GetDeBuff() const { return dicDebuff; }
  void SetAtkTalk(int index) { ListAtkTalk.at(index) = true; }
  // index is the target's position in hitUnits, not its id. Either index out of range throws.
  void SetDefTalk(int index, int talkTp) { ListDefTalk.at(index).at(talkTp) = true; }
  // Asks about the attacker's flags alone, and is true until SetAtkTalk sets that one.
  bool CanTalk(int index) const { return !ListAtkTalk.at(index); }
  const std::vector<bool>& GetAtkTalk() const { return ListAtkTalk; }
  const std::vector<bool>& GetDefTalk(int index) const { return ListDefTalk.at(index); }
  // A plain blow made from default stats has id 0 as well, so 0 does not prove that the skill is
  // null.
  int skillId() const { return skill ? skill->GetSkillId() : 0; }

 private:
  Ref<CombatUnit> atkUnit;
  std::vector<Ref<CombatUnit>> hitUnits;
  std::vector<Ref<CombatUnit>> DeadUnits;
  Ref<CombatUnitSkill> skill;
  std::vector<bool> ListAtkTalk;
  std::vector<std::vector<bool>> ListDefTalk;
  std::vector<int> listDamge;
  int atkEnergy = 0;
  std::vector<int> listEnergy;
  int buffId = 0;
  // Keyed by the target's id, with at most one debuff for each.
  std::map<int, int> dicDebuff;
};

// The actions of one round: the attackers', then the defenders'.
class ReportRound : public RefCounted {
 public:
  // Order of adding is order of play; GetLastFight and the indexes depend on it.
  void Add(Ref<ReportRoundFight> fight) { ListFight.push_back(std::move(fight)); }
  int fightNums() const { return static_cast<int>(ListFight.size()); }
  const std::vector<Ref<ReportRoundFight>>& GetListFight() const { return ListFight; }
  const Ref<ReportRoundFight>& GetLastFight() const;

 private:
  std::vector<Ref<ReportRoundFight>> ListFight;
};

// A whole simulated fight, which every presentation of it plays back.
class Report : public RefCounted {
 public:
  void AddRound(Ref<ReportRound> round) { rounds.push_back(std::move(round)); }
  int roundNum() const { return static_cast<int>(rounds.size()); }
  const std::vector<Ref<ReportRound>>& GetRounds() const { return rounds; }
  const Ref<ReportRound>& GetLastReportRound() const;
  bool IsLastRound(int index) const { return index + 1 == roundNum(); }
  bool IsLastFight(int roundIndex, int fightIndex) const;
  // Attacker is also the initial value, so the answer means something only after SetWinner.
  bool AtkIsWin() const { return Winner == Combater::Attacker; }
  void SetWinner(Combater side) { Winner = side; }
  void SetWinnerPlayers(Ref<CombatTeam> team) { winnerTeam = std::move(team); }
  const Ref<CombatTeam>& GetWinnerTeam() const { return winnerTeam; }
  void setAtkTeam(Ref<CombatTeam> team) { atkTeam = std::move(team); }
  void SetDefTeam(Ref<CombatTeam> team) { defTeam = std::move(team); }
  const Ref<CombatTeam>& GetAtkTeam() const { return atkTeam; }
  const Ref<CombatTeam>& GetDefTeam() const { return defTeam; }
  // Counts the winners alive now, from the shared team; 0 until SetWinnerPlayers has been called.
  int GetWinnerLastPlayerNumber() const { return winnerTeam ? winnerTeam->GetLiveCount() : 0; }
  void LogInfo() const;

 private:
  void Log_Round(const ReportRound& round) const;
  void Log_Fight(const ReportRoundFight& fight) const;

  Combater Winner = Combater::Attacker;
  Ref<CombatTeam> winnerTeam;
  Ref<CombatTeam> atkTeam;
  Ref<CombatTeam> defTeam;
  // DoCombat compares the number of these with the round limit, so rounds already present count
  // towards it.
  std::vector<Ref<ReportRound>> rounds;
};

}  // namespace thornvale
