#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/combat/combat_const.h"
#include "battle/combat/combat_types.h"
#include "core/prelude.h"

namespace thornvale {

class CombatUnitSkill : public RefCounted {
 public:
  CombatUnitSkill(CombatSkillStats stats, bool isSkill)
      : _stats(std::move(stats)), _isSkill(isSkill) {}

  bool IsSkill() const { return _isSkill; }
  int GetSkillId() const { return _stats.id; }
  SkillTarget GetTarget() const { return _stats.camp; }
  int GetTargetNum() const { return _stats.targetNum; }
  float GetSkillCoeff() const { return _stats.coefficient; }
  // The two numbers of "type_percent"; both 0 without one.
  BuffType GetAddBuffType() const;
  int GetAddBuffRate() const;

 private:
  CombatSkillStats _stats;
  bool _isSkill;
};

// One fighter of a fight. Its hit points may fall below 0; they read as 0.
class CombatUnit : public RefCounted {
 public:
  // tempSid tells the units of one fight apart, also two of one kind.
  CombatUnit(FighterStats stats, Awaken awaken, std::string tempSid);

  bool IsLive() const { return curHp > 0; }
  int GetCurHp() const { return std::max(curHp, 0); }
  void SetCurHp(int hp) { curHp = hp; }
  int GetMaxHp() const { return _stats.maxHp; }
  // Its hit points before the fight.
  int GetStartHp() const { return _stats.curHp; }
  int GetAtk() const { return _stats.attack; }
  int GetHit() const { return _stats.hit; }
  int GetCritical() const { return _stats.critical; }
  int GetDef() const { return _stats.defense; }
  int GetEvasion() const { return _stats.evasion; }
  int GetPos() const { return _stats.order; }
  ElfType GetElfType() const { return _stats.side; }
  int GetCid() const { return _stats.cid; }
  const std::string& GetTempSid() const { return _tempSid; }
  const std::map<int, int>& GetBuff() const { return buffList; }
  const std::map<int, int>& GetDebuff() const { return debuffList; }
  Awaken GetAwaken() const { return _awaken; }

  // Always 0 for an SB fighter, which ignores gains.
  int Energy() const { return CanStunt() ? _energy : 0; }
  void Energy(int value) {
    if (CanStunt()) _energy = value;
  }
  bool CanStunt() const { return _awaken == Awaken::Awake; }
  // Spends the energy.
  Ref<CombatUnitSkill> GetStuntSkill();
  Ref<CombatUnitSkill> GetCurrentSkill(CombatType type) const;
  // The round's end: buffs run down and the next ordinary skill comes up.
  void SettleBuff();

 private:
  FighterStats _stats;
  Awaken _awaken;
  std::string _tempSid;
  std::vector<Ref<CombatUnitSkill>> listSkill;
  Ref<CombatUnitSkill> stuntSkill;
  int skillIndex = 0;
  int curHp = 0;
  int _energy = CombatConst::InitEnergy;
  std::map<int, int> buffList;
  std::map<int, int> debuffList;
};

}  // namespace thornvale
