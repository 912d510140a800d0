#pragma once

#include "core/prelude.h"
#include "tables/Skill.h"

namespace thornvale {

// One skill that a fighter can play; a skill_CD other than 0 means it is cooling down.
struct SkillVO : RefCounted {
  SkillVO() = default;
  explicit SkillVO(int skillid) : localUnitSkillResult(Skill_unitskillresult::Get(skillid)) {}

  Ref<Skill_skill> localSkillvo;
  Ref<Skill_unitskillresult> localUnitSkillResult;  // Null for an unknown skill.
  int skill_CD = 0;
};

}  // namespace thornvale
