#include "battle/boss/battle_boss_mask_controller.h"
#include "battle/skill_manager.h"
#include "core/class_registry.h"

namespace thornvale {

bool SkillManager::playSkill(const Ref<SkillVO>&, Handle<BossBattlePlayerController>,
                             const std::vector<Handle<BossBattlePlayerController>>&) {
  return false;
}

float SkillUtil::GetTimeLineById(int) { return 0; }

void SkillAnimationController::ClearAllSkillAnimation() {}

void BattleBossMaskController::MaskAll(int) {}

void BattleBossMaskController::SetSlitCallback(Callback<>) {}

void RegisterPendingBattle(ClassRegistry&) {}

}  // namespace thornvale
