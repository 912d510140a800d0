/*
 * Checks which animation requests AnimatorController::PlayAnimationWithPriority lets through,
 * given the state under way and who plays it. Each case spawns an animator already in one state,
 * adds an McAvatar to its node, makes a request and reads the state back. With no fighter on the
 * node the avatar reports no role; a BossBattlePlayerController gives it one, and then the IsDead
 * flag counts too.
 */
#include <gtest/gtest.h>

#include "battle/boss/boss_battle_player_controller.h"
#include "characters/animator_controller.h"
#include "characters/mc_avatar.h"
#include "engine/anim/animator.h"
#include "engine/assets/template.h"
#include "engine/runtime.h"

namespace thornvale {
namespace {

constexpr int kHeroRow = 23001002;  // IsBoss 0
constexpr int kBossRow = 24002001;  // IsBoss 2

class AnimatorRule : public testing::Test {
 protected:
  // The clips all loop, so a state does not run out by itself: a change seen later comes from the
  // request.
  Handle<McAvatar> Figure(const std::string& playing) {
    const Handle<Node> node = engine::SpawnXml(R"(<Animator><Set.clips>
        <Clip name='IdleState' loop='true'/><Clip name='MoveState' loop='true'/>
        <Clip name='HitState' loop='true'/><Clip name='AttackState' loop='true'/>
        <Clip name='AppearancesState' loop='true'/><Clip name='DeathState' loop='true'/>
      </Set.clips></Animator>)");
    node->Get<engine::Animator>()->Play(playing);
    return node->Add<McAvatar>();
  }
  // The controller goes on the avatar's own node; with it there, roleType() gives Boss for the
  // boss row and Elf for the hero row.
  Handle<BossBattlePlayerController> Fighter(const Handle<McAvatar>& avatar, int row, bool dead) {
    const auto fighter = avatar->GetNode()->Add<BossBattlePlayerController>();
    fighter->Cid = row;
    fighter->IsDead = dead;
    return fighter;
  }
  // The state is read at once, with no step of the runtime between, so a refused request shows as
  // the old state.
  std::string After(const Handle<McAvatar>& avatar, const std::string& request) {
    AnimatorController::PlayAnimationWithPriority(avatar, request, true);
    return avatar->getAnimator()->State();
  }

  engine::Runtime runtime;
};

TEST_F(AnimatorRule, AStateUnderWayIsCutOnlyWhereItMayBe) {
  struct Case {
    std::string playing, request, after;
  };
  for (const Case& one :
       {Case{"IdleState", "MoveState", "MoveState"}, Case{"AttackState", "HitState", "AttackState"},
        Case{"AttackState", "IdleState", "IdleState"},
        Case{"AppearancesState", "DeathState", "AppearancesState"},
        Case{"DeathState", "IdleState", "DeathState"}}) {
    SCOPED_TRACE(one.playing + " then " + one.request);
    const Handle<McAvatar> farmFigure = Figure(one.playing);
    EXPECT_FALSE(farmFigure->roleType());
    EXPECT_EQ(After(farmFigure, one.request), one.after);
  }
}

TEST_F(AnimatorRule, AFallenBossOnlyFallsAndAFallenHeroOnlyWalks) {
  const Handle<McAvatar> boss = Figure("IdleState");
  Fighter(boss, kBossRow, true);
  EXPECT_EQ(boss->roleType(), RealRoleType::Boss);
  EXPECT_EQ(After(boss, "HitState"), "IdleState");
  EXPECT_EQ(After(boss, "MoveState"), "IdleState");
  EXPECT_EQ(After(boss, "DeathState"), "DeathState");

  // Starting from HitState lets a refused IdleState be told from a granted one.
  const Handle<McAvatar> hero = Figure("HitState");
  const auto fighter = Fighter(hero, kHeroRow, true);
  EXPECT_EQ(hero->roleType(), RealRoleType::Elf);
  EXPECT_EQ(After(hero, "IdleState"), "HitState");
  EXPECT_EQ(After(hero, "DeathState"), "HitState");
  EXPECT_EQ(After(hero, "MoveState"), "MoveState");

  // The flag is read at the time of the request: IdleState, refused above, now replaces MoveState.
  fighter->IsDead = false;
  EXPECT_EQ(After(hero, "IdleState"), "IdleState") << "a living fighter plays what it is asked";
}

}  // namespace
}  // namespace thornvale
