/*
 * Serves the three energy settings through one helper that looks a key up on first use.
 */
#include "battle/combat/combat_const.h"

#include "config/common_cfg.h"

namespace thornvale {
namespace {

// The reference is to the caller's static field, so the value stored here serves later calls.
int Kept(int& value, const char* key) {
  if (value == -1) value = CommonCfg::Instance().GetInt(key);
  return value;
}

}  // namespace

int CombatConst::AtkAddEnergy() { return Kept(_AtkAddEnergy, "AttackSkillEnergy"); }
int CombatConst::HitAddEnergy() { return Kept(_HitAddEnergy, "HitSkillEnergy"); }
int CombatConst::AppHpAddEnergy() { return Kept(_AppHpAddEnergy, "AppHpSkillEnergy"); }

}  // namespace thornvale
