#pragma once

#include "core/prelude.h"
#include "tables/Skill.h"

namespace thornvale {

class BossBattlePlayerController;

// One skill that a fighter can play; a skill_CD other than 0 means it is cooling down.
struct SkillVO : RefCounted {
  SkillVO() = default;
  explicit SkillVO(int skillid) : localUnitSkillResult(Skill_unitskillresult::Get(skillid)) {}

  Ref<Skill_skill> localSkillvo;
  Ref<Skill_unitskillresult> localUnitSkillResult;  // Null for an unknown skill.
  int skill_CD = 0;
};

// A skill of a building, whose harm a building hit of a timeline deals.
struct BuildSkillVO : RefCounted {
  Ref<Skill_skill> localBuildSkill;
  Ref<Skill_buildingskillresult> localBuildSkillResult;
  float duration = 0;
};

// A skill waiting to be played by a fighter.
struct CacheSkillVo : RefCounted {
  Handle<BossBattlePlayerController> sourcePlayer;
  Ref<SkillVO> skillvo;
};

}  // namespace thornvale
