#pragma once

#include <vector>

#include "battle/battle_fighter.h"
#include "core/prelude.h"

namespace thornvale {

struct SkillVO;

// Plays a fighter's skill as its timeline against the targets.
class SkillManager {
 public:
  // Whether its timeline plays: not while it cools down, nor for a skill without one, which is
  // the fighter's own to show.
  static bool playSkill(const Ref<SkillVO>& skillVo, Handle<BattleFighter> caster,
                        const BattleFighters& targets);
};

class SkillUtil {
 public:
  // The length of the skill's timeline in seconds; 0 without one.
  static float GetTimeLineById(int skillId);
};

}  // namespace thornvale
