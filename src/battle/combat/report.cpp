/*
 * Builds the record of an action, answers lookups in a report and writes a whole report to the
 * debug log. LogInfo walks down from rounds to actions to targets, reading what the fight stored
 * and changing nothing.
 */
#include "battle/combat/report.h"

#include <numeric>
#include <stdexcept>

#include "core/log.h"
#include "engine/base/format.h"

namespace thornvale {

// The parameter hitUnits has been moved from by the time ListDefTalk is sized, so the size comes
// from this->hitUnits. That relies on hitUnits being declared before ListDefTalk, as members are
// built in declaration order.
ReportRoundFight::ReportRoundFight(Ref<CombatUnit> atkUnit, std::vector<Ref<CombatUnit>> hitUnits,
                                   Ref<CombatUnitSkill> skill)
    : atkUnit(std::move(atkUnit)),
      hitUnits(std::move(hitUnits)),
      skill(std::move(skill)),
      ListAtkTalk(TALK_NUM, false),
      ListDefTalk(this->hitUnits.size(), std::vector<bool>(TALK_NUM, false)) {}

// The sum is signed: -120, 0 and -30 give -150.
int ReportRoundFight::GetAllDamages() const {
  return std::accumulate(listDamge.begin(), listDamge.end(), 0);
}

void ReportRoundFight::AddDeBuff(int hitUnitId, int id) {
  // emplace leaves an existing entry alone, so the first debuff survives the throw.
  if (!dicDebuff.emplace(hitUnitId, id).second)
    throw std::invalid_argument("a debuff for that target already");
}

const Ref<ReportRoundFight>& ReportRound::GetLastFight() const {
  if (ListFight.empty()) throw std::out_of_range("a round without actions");
  return ListFight.back();
}

const Ref<ReportRound>& Report::GetLastReportRound() const {
  if (rounds.empty()) throw std::out_of_range("a report without rounds");
  return rounds.back();
}

// Indexes count from 0; a round index out of range throws.
bool Report::IsLastFight(int roundIndex, int fightIndex) const {
  return fightIndex + 1 == rounds.at(roundIndex)->fightNums();
}

void Report::LogInfo() const {
  for (size_t n = 0; n < rounds.size(); ++n) {
    Log::Debug(Format("===================开始第{0}回合", n + 1));
    Log_Round(*rounds[n]);
  }
  Log::Debug(AtkIsWin() ? "攻击方胜利" : "防守方胜利");
}

void Report::Log_Round(const ReportRound& round) const {
  for (size_t n = 0; n < round.GetListFight().size(); ++n) {
    Log::Debug(Format("==========开始第{0}次出手", n + 1));
    Log_Fight(*round.GetListFight()[n]);
  }
}

void Report::Log_Fight(const ReportRoundFight& fight) const {
  const int attacker = fight.GetAtkUnit()->GetCid();
  const auto& targets = fight.GetHitUnits();
  if (targets.size() > 1)
    Log::Debug(Format("===攻击方{0}一次出手能打{1}个", attacker, targets.size()));
  if (fight.GetAtkUnit()->CanStunt())
    Log::Debug(Format("===攻击方{0} 出手后能量 = {1}", attacker, fight.AtkEnergy()));
  for (size_t i = 0; i < targets.size(); ++i) {
    // Needs one damage entry a target: at() throws if SetDamge was not given a full list.
    Log::Debug(Format("===攻击方{0}一招 {1} 干了{2}   {3}点血", attacker, fight.skillId(),
                      targets[i]->GetCid(), fight.GetDamges().at(i)));
    // The energy list may be empty, as it is after StartLastFight, hence the bounds check.
    if (targets[i]->CanStunt() && i < fight.GetEnergy().size())
      Log::Debug(Format("==={0}当前能量 = {1}", targets[i]->GetCid(), fight.GetEnergy()[i]));
  }
  for (const auto& dead : fight.GetDeadUnit()) Log::Debug(Format("==={0}被干死了", dead->GetCid()));
}

}  // namespace thornvale
