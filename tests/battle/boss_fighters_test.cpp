#include <gtest/gtest.h>

#include <set>

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/boss_battle_util.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/common/peo_hp.h"
#include "battle/game_battle_controllor.h"
#include "battle/role_animation_state.h"
#include "characters/mc_avatar.h"
#include "engine/anim/animator.h"
#include "engine/anim/timeline.h"
#include "engine/assets/content.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "heroes/player_data.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "tables/Boss.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int kBramble = 23001001;      // A hero; as a foe, neither monster nor boss.
constexpr int kCaterpillar = 24001001;  // A monster of the boss side.
constexpr int kBeetle = 24002001;       // The boss.
constexpr int kBite = 2400101;          // The monster's skill, at the other camp, one target.
constexpr int kMend = 2300402;          // A skill of its own camp, one target.
constexpr int kBuffOfAttack = 2400202;  // The roar: a quarter more attack for eight seconds.
constexpr float kBuffSeconds = 8;
constexpr float kFleeSeconds = 2;  // The sample's flight of a fallen hero.
constexpr char kDeathEffect[] = "Prefab/Effect/guaiwusiwang";

using Fighter = Handle<BossBattlePlayerController>;

// Fighters of the sample content on a battle controller of their own, outside any battle.
class BossFighters : public UiTest {
 protected:
  BossFighters() {
    StartDataModules();
    controller = Node::Create("Battle")->Add<GameBattleControllor>();
    Frames();
  }

  Fighter Stand(int row, const char* camp, float x = 0) {
    const Fighter fighter =
        BossBattlePlayerController::Instantiate(row, {x, 0, 0}, camp, controller->GetNode());
    fighter->InitTransformInfo();
    auto& side = fighter->IsSameCamp() ? Data().MygameObjects : Data().OthergameObjects;
    side.push_back(fighter);
    return fighter;
  }
  Fighter Hero(float x = 0) { return Stand(kBramble, BossBattlePlayerController::kSameCamp, x); }
  Fighter Foe(int row, float x = 5) {
    return Stand(row, BossBattlePlayerController::kEnemyCamp, x);
  }
  GameBattleBoss_DataInfo& Data() { return *controller->mBossDataInfo; }

  Handle<GameBattleControllor> controller;
};

TEST_F(BossFighters, AnAttackThatNamesNobodyStrikesTheSidesUsualTargets) {
  const Fighter first = Hero(0);
  const Fighter second = Hero(1);
  const Fighter monster = Foe(kCaterpillar, 5);
  const Fighter boss = Foe(kBeetle, 6);
  Data().Boss = boss;
  using Fighters = BossBattlePlayerController::Fighters;
  EXPECT_EQ(first->UsualTargets(kBite), Fighters{boss}) << "a hero strikes the boss";
  EXPECT_EQ(monster->UsualTargets(kBite), Fighters{first}) << "the foe strikes the first hero";
  EXPECT_EQ(monster->UsualTargets(kMend), Fighters{monster}) << "a skill of its camp, itself";
  EXPECT_TRUE(monster->UsualTargets(0).empty()) << "a skill without a row strikes nobody";
  Data().MygameObjects.clear();
  EXPECT_TRUE(monster->UsualTargets(kBite).empty());
  (void)second;
}

TEST_F(BossFighters, AFoeWithNoSideLeftMovesInsteadOfAttacking) {
  const Fighter monster = Foe(kCaterpillar);
  Data().OthergameObjects.clear();
  monster->SwtichPlayerState(PlayerState::MOVE_Atk_Move, MOVE_ATK_MOVE_STATE::ATTACK, kBite);
  EXPECT_EQ(monster->State, PlayerState::MOVE);
  EXPECT_FALSE(monster->IsAttacking());
}

// A fallen hero turns and runs off at an even pace.
TEST_F(BossFighters, AFallenHeroRunsOffToTheLeftEvenly) {
  const Fighter hero = Hero(0);
  hero->SwtichPlayerState(PlayerState::DEATH);
  Wait(kFleeSeconds / 4);
  EXPECT_NEAR(hero->GetNode()->Position().x, -5, 0.3f);
  Wait(kFleeSeconds / 4);
  EXPECT_NEAR(hero->GetNode()->Position().x, -10, 0.3f);
  EXPECT_TRUE(Data().MygameObjects.empty());
}

// A fighter's hit numbers stand on one layer of their own, which lies on the interface's layer.
TEST_F(BossFighters, HitNumbersShareOneLayerOnTheInterfacesLayer) {
  const Fighter hero = Hero();
  const auto show = [&](float value) {
    return BossBattleUtil::HpAnim(value, hero->GetNode(), Vec3(0),
                                  Battle_NumAnimationType::BattleHpNum_Physic,
                                  FlyHpTextEffect::NONE);
  };
  const Handle<Node> first = show(12);
  const Handle<Node> second = show(7);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Parent(), second->Parent());
  EXPECT_EQ(first->Parent()->layer, LayerNamed("UI"));
}

// A fallen monster vanishes in one death effect drawn over the fighters at twice its size; the
// fallen boss keeps its body.
TEST_F(BossFighters, AFallenMonsterVanishesInItsDeathEffectAndTheBossKeepsItsBody) {
  const auto effects = [] {
    std::vector<Handle<Node>> shown;
    for (const Handle<Entity>& entity : Injected<IEntityService>()->GetAllLoadedEntities()) {
      if (entity->GetNode()->ActiveInTree() && entity->EntityAssetName() == kDeathEffect)
        shown.push_back(entity->GetNode());
    }
    return shown;
  };
  const Fighter monster = Foe(kCaterpillar);
  const Fighter boss = Foe(kBeetle, 8);
  monster->SwtichPlayerState(PlayerState::DEATH);  // No frame: the monster's bar wants a camera.
  EXPECT_EQ(monster->GetNode()->LocalScale(), Vec3(0));
  const std::vector<Handle<Node>> shown = effects();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->LocalScale(), Vec3(2));
  const auto renderers = shown[0]->GetAllInChildren<engine::Renderer>(Include::Inactive);
  ASSERT_FALSE(renderers.empty());
  for (const Handle<engine::Renderer>& renderer : renderers) {
    EXPECT_EQ(renderer->sortingLayer, "Default");
    EXPECT_EQ(renderer->sortingOrder, 25);
  }

  boss->SwtichPlayerState(PlayerState::DEATH);
  EXPECT_NE(boss->GetNode()->LocalScale(), Vec3(0));
  EXPECT_EQ(effects().size(), 1u);
}

// Only monsters carry a bar of their own, and a hit on the boss side goes through the avatar's
// priorities: an attack under way is not cut by the flinch.
TEST_F(BossFighters, MonstersCarryABarAndAFlinchWaitsForAnAttack) {
  EXPECT_TRUE(Foe(kCaterpillar)->GetNode()->Get<PeoHP>());
  EXPECT_FALSE(Foe(kBeetle)->GetNode()->Get<PeoHP>());
  EXPECT_FALSE(Foe(kBramble)->GetNode()->Get<PeoHP>()) << "a foe that is no monster";

  const Fighter monster = Foe(kCaterpillar);
  const auto animator = monster->m_mcAvatar->getAnimator();
  ASSERT_TRUE(animator);
  animator->Play(RoleAnimationState::ATTACK);
  monster->OnAnimationEvent(AnimationEventState::HIT_BEGIN);
  EXPECT_EQ(animator->State(), RoleAnimationState::ATTACK);
  animator->Play(RoleAnimationState::IDLE);
  monster->OnAnimationEvent(AnimationEventState::HIT_BEGIN);
  EXPECT_EQ(animator->State(), RoleAnimationState::HIT);
}

// A foe that falls stops what it was doing: a buff running out no longer gives back its share;
// and whichever fighter of the boss side goes, the battle pauses.
TEST_F(BossFighters, AFallenFoeStopsItsRoutinesAndItsGoingPausesTheBattle) {
  const Fighter monster = Foe(kBramble);  // One without a bar, which would want a camera.
  Foe(kBeetle);
  const float attack = monster->m_playerData->m_attackVal;
  monster->Setvalue(kBuffOfAttack);
  const float buffed = monster->m_playerData->m_attackVal;
  ASSERT_NE(buffed, attack);
  monster->SwtichPlayerState(PlayerState::DEATH);
  Wait(kBuffSeconds + 1);
  EXPECT_EQ(monster->m_playerData->m_attackVal, buffed);

  EXPECT_FALSE(Data().IsPause());
  monster->GetNode()->DestroyNow();
  EXPECT_TRUE(Data().IsPause());
}

// The look of the wave battles' fighters: the nearest living foe in sight becomes the target and,
// within reach, is attacked.
TEST_F(BossFighters, AHerosLookTargetsTheNearestLivingFoeAndStrikesWithinReach) {
  struct Case {
    const char* what;
    float foeX;
    bool fallen;
    bool strikes;
    bool targets;
  };
  const Case cases[] = {
      {"within reach", 0.8f, false, true, true},
      {"in sight, out of reach", 2.5f, false, false, true},
      {"out of sight", 6, false, false, false},
      {"fallen within reach", 0.8f, true, false, false},
  };
  for (const Case& one : cases) {
    Data().Reset();
    const Fighter hero = Hero(0);
    hero->m_playerData->m_distanceDetection = 3;
    hero->m_playerData->m_distanceAttack = 1;
    Foe(kCaterpillar, 1.5f)->SwtichPlayerState(PlayerState::DEATH);  // Nearer, but fallen.
    const Fighter foe = Foe(kCaterpillar, one.foeX);
    if (one.fallen) foe->State = PlayerState::DEATH;
    EXPECT_EQ(hero->IsAttack(), one.strikes) << one.what;
    EXPECT_EQ(hero->State == PlayerState::ATTACK, one.strikes) << one.what;
    EXPECT_EQ(hero->GetTargetBossController() == foe, one.targets) << one.what;
  }
  Data().Reset();
  const Fighter hero = Hero(0);
  hero->GoMove();
  EXPECT_EQ(hero->State, PlayerState::IDLE) << "with no one to walk to, it stands";
}

// The boss side marches left at five times the battle's speed and strikes the first hero within
// its reach in x; at the last wave with no heroes it stays.
TEST_F(BossFighters, TheBossSideMarchesOnAndStrikesAHeroWithinReach) {
  const Fighter hero = Hero(0);
  const Fighter foe = Foe(kBramble, 3);  // One without a bar, which would want a camera.
  foe->m_playerData->m_distanceAttack = 1;
  foe->SwtichPlayerState(PlayerState::IDLE);
  Data().speed = 2;
  for (int frame = 0; frame < 600 && foe->State != PlayerState::ATTACK; ++frame) {
    const float before = foe->GetNode()->Position().x;
    Frames();
    foe->OnMoveUpdate();
    ASSERT_NEAR(before - foe->GetNode()->Position().x, Clock::DeltaTime() * 5 * 2, 1e-4f);
  }
  EXPECT_EQ(foe->State, PlayerState::ATTACK);
  EXPECT_LE(foe->GetNode()->Position().x, 1);
  EXPECT_GT(foe->GetNode()->Position().x, 0.5f);

  struct Case {
    int wave;
    bool heroes;
    bool marches;
  };
  for (const Case one : {Case{3, false, false}, Case{3, true, true}, Case{2, false, true}}) {
    Data().wave = one.wave;
    Data().MygameObjects = one.heroes ? BossBattlePlayerController::Fighters{hero}
                                      : BossBattlePlayerController::Fighters{};
    foe->GetNode()->SetPosition({30, 0, 0});
    Frames();
    foe->OnMoveUpdate();
    EXPECT_EQ(foe->GetNode()->Position().x < 30, one.marches) << one.wave << one.heroes;
  }
}

// A hero's share of the boss's sweep hides the bars and plays one of the boss's sweeps, which
// goes once it has played.
TEST_F(BossFighters, ASweepHidesTheBarsAndPlaysOneOfTheBosssSweeps) {
  Content::AddFile(
      "Prefab/TimeLinePlayablePrefab/Stomp.xml",
      R"(<Timeline><Set.clips><Clip name="sweep" length="0.5"/></Set.clips></Timeline>)");
  Content::AddFile(
      "Prefab/TimeLinePlayablePrefab/Quake.xml",
      R"(<Timeline><Set.clips><Clip name="sweep" length="0.8"/></Set.clips></Timeline>)");
  const auto boss = Boss_Boss::Get(Data().bossId);
  ASSERT_TRUE(boss);
  const std::string kept = boss->AOESkill;
  boss->AOESkill = "Stomp|Quake";
  const Fighter hero = Hero(0);
  const auto bar = Foe(kCaterpillar)->GetNode()->Get<PeoHP>();
  ASSERT_TRUE(bar && bar->hpbar);
  Node::Create("Camera")->Add<engine::Camera>()->isMain = true;  // Which the monster's bar follows.
  std::set<float> played;
  for (int round = 0; round < 12; ++round) {
    bar->SetDisplay(true);
    hero->OnStuntTimeLine({});
    EXPECT_FALSE(bar->hpbar->ActiveSelf());
    const auto sweep = controller->GetNode()->GetInChildren<engine::Timeline>();
    ASSERT_TRUE(sweep);
    const auto length = static_cast<float>(sweep->Duration());
    played.insert(length);
    Wait(length + 0.1f);
    EXPECT_FALSE(sweep) << "the sweep goes once it has played";
  }
  EXPECT_EQ(played, (std::set<float>{0.5f, 0.8f}));
  boss->AOESkill = kept;
}

}  // namespace
}  // namespace thornvale
