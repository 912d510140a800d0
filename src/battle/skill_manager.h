#pragma once

#include <vector>

#include "core/prelude.h"

namespace thornvale {

class BossBattlePlayerController;
struct SkillVO;

// Plays a fighter's skill as its timeline against the targets.
class SkillManager {
 public:
  // Whether a timeline plays; a skill that has none is the fighter's own to show.
  static bool playSkill(const Ref<SkillVO>& skillVo, Handle<BossBattlePlayerController> caster,
                        const std::vector<Handle<BossBattlePlayerController>>& targets);
};

// The skill timelines that play.
class SkillAnimationController {
 public:
  // Ends every one of them at once, as a battle is left.
  static void ClearAllSkillAnimation();
};

class SkillUtil {
 public:
  // The length of the skill's timeline in seconds; 0 without one.
  static float GetTimeLineById(int skillId);
};

}  // namespace thornvale
