/*
 * Plays parts of the wave battle and of its boss's fight: how waves and their time are worked out,
 * how fighters find targets, how buffs change stats, and how a hit or a death on one fighter
 * reaches the others. The selection tests build bare fighters on nodes, while BossFightCamps runs
 * a battle controller and enters each fighter in its data, where the rest of the battle can find
 * it. Stored preferences, the list in BattleManager and the mark of a boss's fight are shared
 * state, so the tests that touch them put them back. Timers and destroyed nodes are given time to
 * run before their effects are read.
 */
#include <gtest/gtest.h>

#include "battle/battle_manager.h"
#include "battle/combat/report.h"
#include "battle/common/came_out.h"
#include "battle/common/fighter_buffs.h"
#include "battle/common/fighting_item_utils.h"
#include "battle/common/game_battle_battle_common.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/common/player_controller.h"
#include "battle/game_battle_controllor.h"
#include "battle/game_manager.h"
#include "battle/role_animation_state.h"
#include "battle/scene/avatar_animation_event_script.h"
#include "battle/skill_vo.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_animation_controller.h"
#include "characters/mc_avatar.h"
#include "core/event_system.h"
#include "engine/anim/animator.h"
#include "engine/assets/material.h"
#include "engine/assets/template.h"
#include "engine/device/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "heroes/player_data.h"
#include "services/entities/entity_service.h"
#include "tables/Explore.h"
#include "tables/Skill.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

class WaveBattle : public UiTest {
 protected:
  void SetUp() override {
    // The level played is kept in the preferences, so they are emptied before the data modules
    // start; a value left by another test would change where this one begins.
    Preferences::DeleteAll();
    StartDataModules();
  }
  void TearDown() override { Preferences::DeleteAll(); }
};

TEST_F(WaveBattle, ALevelsWavesComeFromItsRowAndEachWaveBringsItsTime) {
  EXPECT_EQ(GameBattle_DataInfo::WaveData(1), (std::vector<int>{2001, 1008, 2002}));
  EXPECT_EQ(GameBattle_DataInfo::WaveData(9999), std::vector<int>{});
  struct Case {
    int level;
    int seconds;
  };
  // Level 1 has waves 2001, 1008 and 2002 of 25, 15 and 25 seconds, 65 in all. A level without a
  // row has no waves and so no time.
  for (const auto& [level, seconds] : {Case{1, 25 + 15 + 25}, Case{2, 50}, Case{9999, 0}})
    EXPECT_EQ(GameBattle_DataInfo::CalculateMaxTime(level), seconds) << level;
  // Here wave is the index of the wave being fought, and only the waves after it count toward
  // seconds.
  struct Left {
    int wave;
    std::vector<int> waves;
    int seconds;
  };
  // At index 0 the waves 1008 and 1002 are still to come, 15 + 25. At the last index or past it
  // nothing is left, and at -1, before the first wave, every wave counts, so 15 twice makes 30.
  const Left lefts[] = {{0, {1001, 1008, 1002}, 15 + 25},
                        {1, {1001, 1008, 1002}, 25},
                        {2, {1001, 1008, 1002}, 0},
                        {5, {1001, 1008, 1002}, 0},
                        {0, {1008}, 0},
                        {-1, {1008, 1008}, 30}};
  for (const auto& [wave, waves, seconds] : lefts)
    EXPECT_EQ(GameBattle_DataInfo::ClaculateRemainingTime(wave, waves), seconds) << wave;
}

TEST_F(WaveBattle, TheDataStartsAtLevelOneKeepsItAsPlayedAndTellsEachPause) {
  // Set to another level to show that the data does not take its own from here: with nothing
  // stored it begins at 1.
  GameManager::Instance().CurrentLevel = 5;
  const auto data = MakeRef<GameBattle_DataInfo>();
  EXPECT_EQ(data->CurrentLevel(), 1);
  EXPECT_EQ(data->MaxTime, 65);
  EXPECT_EQ(data->RemainingTime, 65);
  // No save was asked for; making and reading the data has already stored the level.
  EXPECT_EQ(Preferences::GetString("BattleChapterDataModule"), "1");
  EXPECT_EQ(Preferences::GetString("BattleChapterDataModule_1"), "1");

  std::vector<bool> heard;
  const auto mark = MakeRef<RefCounted>();
  EventSystem::Instance().Listen(LocalMessageType::CC_BATTLE_BACKGROUND_PAUSE,
                                 {mark.get(), [&](const EventObject& event) {
                                    heard.push_back(event.m_eventData.GetOr<bool>());
                                  }});
  data->IsPause(true);
  // The event goes out for each call and not for each change, so a listener has to bear hearing
  // the same state twice.
  data->IsPause(true);
  data->IsPause(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
  // Filled first, so that Reset has something to undo. It also leaves the time at 0 and does not
  // work it out again from the level.
  data->waves = {2001};
  data->waveFighting = 1;
  data->Reset();
  EXPECT_TRUE(data->waves.empty());
  EXPECT_EQ(data->waveFighting, 0);
  EXPECT_EQ(data->MaxTime, 0);
  EXPECT_FALSE(data->IsPause());
}

// The blows of a contact come round after round, and after the last the first comes again.
TEST_F(WaveBattle, TheCursorRunsThroughTheReportAndBackToItsFirstBlow) {
  Report report;
  // Rounds of three and two blows give five places, so the sixth look is back at round 0, blow 0.
  // The blows hold no fighters, since the cursor only counts them.
  for (const int fights : {3, 2}) {
    auto round = MakeRef<ReportRound>();
    for (int i = 0; i < fights; ++i)
      round->Add(MakeRef<ReportRoundFight>(nullptr, std::vector<Ref<CombatUnit>>{}, nullptr));
    report.AddRound(round);
  }
  GameBattle_BattleCommonRoundFighting fighting;
  std::vector<std::pair<int, int>> seen;
  for (int i = 0; i < 6; ++i) {
    // Noted before the step, so that the first entry is the untouched start.
    seen.emplace_back(fighting.mReportRoundIndex, fighting.mReportRoundFightIndex);
    fighting.NextReset4Index(report);
  }
  EXPECT_EQ(seen,
            (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {0, 0}}));
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

// Fighters standing about, each with its side, kind and place.
class TargetSelection : public UiTest {
 protected:
  Handle<PlayerController> Fighter(const char* camp, Vec3 at, int type = 1, int attackType = 0) {
    const Handle<Node> node = Node::Create("fighter");
    node->SetPosition(at);
    Handle<PlayerController> fighter;
    // Compared as text, since two equal literals need not share one address and comparing the
    // pointers could fail. A camp other than the own one gets an EnemyCamp.
    if (std::string_view(camp) == PlayerController::kSameCamp) {
      fighter = node->Add<SameCamp>();
    } else {
      fighter = node->Add<EnemyCamp>();
    }
    fighter->m_camp = camp;
    fighter->m_playerData = MakeRef<PlayerData>();
    fighter->m_playerData->m_Type = type;
    fighter->m_playerData->m_AttackType = attackType;
    return fighter;
  }
  using Utils = FightingItemUtils;
};

TEST_F(TargetSelection, TheNearestStrikableFighterIsChosenAndTheFirstWhenNoneIsNear) {
  const auto source = Fighter(PlayerController::kSameCamp, {0, 0, 0}, 1, 2);
  const auto nearFlier = Fighter(PlayerController::kEnemyCamp, {1, 0, 0}, 1);
  const auto farWalker = Fighter(PlayerController::kEnemyCamp, {5, 0, 0}, 2);
  const auto farBox = Fighter(PlayerController::kEnemyCamp, {4, 0, 0}, 3);
  // With attack type 2 the fighter of type 1 at distance 1 is passed over. Of the two left, the
  // one at 4 is nearer than the one at 5.
  EXPECT_EQ(Utils::GetDistanceTarget({nearFlier, farWalker, farBox}, *source), farBox);
  source->m_playerData->m_AttackType = 0;
  // Attack type 0 takes the type 1 fighter as well, which wins by distance although it stands
  // second in the list.
  EXPECT_EQ(Utils::GetDistanceTarget({farWalker, nearFlier}, *source), nearFlier);
  const auto away = Fighter(PlayerController::kEnemyCamp, {1000, 0, 0}, 1);
  const auto further = Fighter(PlayerController::kEnemyCamp, {2000, 0, 0}, 1);
  // At 1000 and 2000 neither counts as near, and the answer is then the first of the list, not an
  // empty handle.
  EXPECT_EQ(Utils::GetDistanceTarget({away, further}, *source), away);
  EXPECT_EQ(Utils::GetEnemyCamp("BossEnemyCamp"), PlayerController::kSameCamp);
  EXPECT_EQ(Utils::GetEnemyCamp(PlayerController::kSameCamp), PlayerController::kEnemyCamp);
}

TEST_F(TargetSelection, TheSphereTakesItsEdgeAndTheSectorIsATriangleOnTheGround) {
  const auto onEdge = Fighter(PlayerController::kEnemyCamp, {2, 0, 0});
  const auto outside = Fighter(PlayerController::kEnemyCamp, {2.01f, 0, 0});
  const auto friendNear = Fighter(PlayerController::kSameCamp, {1, 0, 0});
  // The radius is inclusive, so exactly 2 is taken and 2.01 is not. The friend at 1 lies inside
  // but belongs to the wrong camp.
  EXPECT_EQ(Utils::SelectedControllerForSphere({onEdge, outside, friendNear}, Vec3(0), 2,
                                               PlayerController::kEnemyCamp),
            (FightingItemUtils::Fighters{onEdge}));
  const Handle<Node> centre = Node::Create("centre");
  struct Case {
    Vec3 target;
    bool inside;
  };
  // With radius 2 and 90 degrees the far corners lie at x of plus and minus 1.414 and z of 1.414,
  // and the edge between them is straight. So z of 1.9 is outside although it is nearer than 2,
  // while a height of 5 makes no difference.
  for (const auto& [target, inside] :
       {Case{{0, 0, 1}, true}, Case{{0, 0, 1.9f}, false}, Case{{0, 5, 1}, true},
        Case{{0, 0, -0.5f}, false}, Case{{1.41f, 0, 1.41f}, true}})
    EXPECT_EQ(Utils::IsInTriangle(centre, 2, 90, target), inside) << target.x << " " << target.z;
  // A centre held by a node turned to face +x opens its sector that way.
  const Handle<Node> holder = Node::Create("holder");
  holder->SetLocalAngles({0, 90, 0});
  // Keeping the local pose lets the holder's turn carry over to the centre; keeping the world pose
  // would leave it facing +z.
  centre->SetParent(holder, Keep::Local);
  EXPECT_TRUE(Utils::IsInTriangle(centre, 2, 90, {1, 0, 0}));
  EXPECT_FALSE(Utils::IsInTriangle(centre, 2, 90, {0, 0, 1}));
}

TEST_F(TargetSelection, ARandomPickLeavesOutItselfAndAFriendlyHealTakesTheWeakest) {
  const auto self = Fighter(PlayerController::kSameCamp, {0, 0, 0});
  // The one candidate is the fighter to be left out, so the handle comes back empty.
  EXPECT_FALSE(Utils::GetRandomTargetExceptSameCampBase({self}, PlayerController::kSameCamp, self));
  EXPECT_EQ(Utils::GetIntsRandomTarget({}), 0);

  const auto strong = Fighter(PlayerController::kSameCamp, {1, 0, 0});
  const auto weak = Fighter(PlayerController::kSameCamp, {2, 0, 0});
  strong->m_playerData->m_cur_hp = 90;
  weak->m_playerData->m_cur_hp = 20;
  self->m_playerData->m_cur_hp = 50;
  auto row = MakeRef<Skill_unitskillresult>();
  row->effect = 1;
  row->camp = 1;
  row->type = 0;
  row->parameter1 = 0;
  // With this row, parameter3 says which end of the hit points is taken: 1 the lowest, here 20,
  // and 0 the highest, here 90. The caster's 50 lies between them, so neither answer can be
  // itself.
  row->parameter2 = 1;
  row->parameter3 = 1;
  auto skill = MakeRef<SkillVO>();
  skill->localUnitSkillResult = row;
  const auto info = Utils::SelectTrilateralRegion({self, strong, weak}, self, skill);
  EXPECT_EQ(info.m_targets, (FightingItemUtils::Fighters{weak}));
  row->parameter3 = 0;
  EXPECT_EQ(Utils::SelectTrilateralRegion({self, strong, weak}, self, skill).m_targets,
            (FightingItemUtils::Fighters{strong}));
  row->effect = 3;
  EXPECT_TRUE(Utils::SelectTrilateralRegion({self, strong, weak}, self, skill).m_targets.empty());
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

TEST_F(WaveBattle, TheSpawnerWalksTheLevelsWavesAndMakesTheirMonstersAtItsPoints) {
  GameManager::Instance().CurrentLevel = 1;
  const auto spawner = CameOut::InstantiateCameOut();
  EXPECT_EQ(spawner->waveids, (std::vector<int>{2001, 1008, 2002}));
  EXPECT_EQ(spawner->CurrentWaveNumber(), 0);
  EXPECT_FALSE(spawner->IsNextByNumber());
  // Each call makes the next wave of waveids, so the first makes 2001 and the second 1008.
  spawner->CreateWave();
  EXPECT_EQ(spawner->wave_Wave->waveId, 2001);
  spawner->CreateWave();
  EXPECT_EQ(spawner->wave_Wave->waveId, 1008);
  spawner->Over();

  // The points stand at x of 0, 2, 4, 6 and 8, and the last monster made is looked for at 8.
  for (int i = 0; i < 5; ++i)
    Node::Create("point", spawner->GetNode())->SetPosition({i * 2.f, 0, 0});
  // The list is static and may already hold fighters, so only the growth is checked.
  const size_t before = BattleManager::m_playerControllers.size();
  spawner->Next();
  ASSERT_EQ(BattleManager::m_playerControllers.size(), before + 3);
  EXPECT_EQ(BattleManager::m_playerControllers.back()->GetNode()->Position().x, 8);
  EXPECT_FALSE(BattleManager::m_playerControllers.back()->IsSameCamp());
}

TEST_F(WaveBattle, ACountdownCallsOnceAfterItsTime) {
  int calls = 0;
  CameOut::WaitScript wait{.m_voidEvent = {kNoOwner, [&] { ++calls; }}, .m_waitTime = 1};
  // These frames add up to about 3.3 seconds, so a countdown that began again after its second
  // would call three times.
  for (int frame = 0; frame < 200; ++frame) wait.OnUpdate(1.f / 60);
  EXPECT_EQ(calls, 1);
  CameOut::WaveNumberData position{.m_waveDatas = {{.m_index = 2}, {.m_index = 2}}};
  // Of two entries with the same index the first is returned, and an index that is absent gives
  // null.
  EXPECT_EQ(position.SelectWaveDataById(2), &position.m_waveDatas.front());
  EXPECT_EQ(position.SelectWaveDataById(3), nullptr);
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

// A fighter that only notes what its figure tells it.
class Listener : public PlayerController {
 public:
  // The overrides with empty bodies only make the class complete, so that nothing but the
  // animation event leaves a trace.
  void ChangeHp(float, bool) override {}
  void OnAnimationEvent(AnimationEventState complete) override { heard.push_back(complete); }
  std::vector<AnimationEventState> heard;

 protected:
  void Attack() override {}
  void OnSkill() override {}
  void OnDead() override {}
};

TEST_F(WaveBattle, AFiguresReelTellsItsFighterOnceItHasPlayed) {
  const Handle<Node> figure = Spawn("Prefab/Role/bat");
  ASSERT_TRUE(figure);
  const auto fighter = figure->Add<Listener>();
  const auto body = figure->Find<Animator>("Body");
  ASSERT_TRUE(body);
  body->Play("HitState");
  // The hit clip ends somewhere between 0.2 and 0.5 seconds, so nothing has been heard yet here,
  // and exactly one end has come after the next wait.
  Wait(0.2f);
  EXPECT_TRUE(fighter->heard.empty());
  Wait(0.3f);
  EXPECT_EQ(fighter->heard, std::vector{AnimationEventState::HIT_END});
  body->Play("AttackState");
  Wait(1);
  const auto script = body->GetNode()->Get<AvatarAnimationEventScript>();
  // Neither a second of the attack clip nor an end told by hand adds to the list: the one entry is
  // still the end of the hit.
  script->AnimationEndEvent("AttackState");
  EXPECT_EQ(fighter->heard.size(), 1u);
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

using Buffs = WaveBattle;

// How value counts depends on the property: 20 on property 1 adds 20 percent of the base, while 2
// on property 6 adds twice the base.
Ref<Skill_Buff> BuffOf(int property, float value) {
  auto row = MakeRef<Skill_Buff>();
  row->ProId = property;
  row->BuffNum = value;
  return row;
}

// Buffs take their shares of the base numbers, the strongest in force counting, so that they never
// compound; the whole-number stats stay whole.
TEST_F(Buffs, TheStrongestBuffCountsAndEachExpiryFallsToTheNext) {
  PlayerData base;
  base.m_attackVal = 100;
  base.m_max_hp = base.m_cur_hp = 200;
  base.m_Hit = 33;
  base.m_Evasion = 3;
  // Results are written to stats while base keeps the unbuffed numbers. That is why 30 after 20
  // gives 130 and not 156, which is 30 percent on top of 120.
  PlayerData stats = base;
  FighterBuffs buffs;
  EXPECT_TRUE(buffs.Apply(*BuffOf(1, 20), stats, base));
  EXPECT_FLOAT_EQ(stats.m_attackVal, 120);
  buffs.Apply(*BuffOf(1, 30), stats, base);
  EXPECT_FLOAT_EQ(stats.m_attackVal, 130);
  buffs.Apply(*BuffOf(1, 30), stats, base);
  EXPECT_FLOAT_EQ(stats.m_attackVal, 130);
  // Equal values are kept as separate entries, so that each of them can run out by itself.
  EXPECT_EQ(buffs.dic.at(1), (std::vector<float>{20, 30, 30}));
  buffs.Remove(20, 1, stats, base);
  // Takes out only one of the two 30s; the other still holds the attack at 130.
  buffs.Remove(30, 1, stats, base);
  EXPECT_FLOAT_EQ(stats.m_attackVal, 130);
  buffs.Remove(30, 1, stats, base);
  EXPECT_FLOAT_EQ(stats.m_attackVal, 100);

  buffs.Apply(*BuffOf(2, 10), stats, base);
  EXPECT_FLOAT_EQ(stats.m_max_hp, 220);
  EXPECT_FLOAT_EQ(stats.m_cur_hp, 220);
  buffs.Remove(10, 2, stats, base);
  EXPECT_FLOAT_EQ(stats.m_max_hp, 200);
  // The end of the buff lowers the maximum alone, so the current points stay at 220.
  EXPECT_FLOAT_EQ(stats.m_cur_hp, 220);

  buffs.Apply(*BuffOf(4, 10), stats, base);
  // 33 and a tenth of it make 36.3, which is kept as 36. In the next case 3 and twice 3 make 9.
  EXPECT_EQ(stats.m_Hit, 36);
  buffs.Apply(*BuffOf(6, 2), stats, base);
  EXPECT_EQ(stats.m_Evasion, 9);
  buffs.Apply(*BuffOf(7, 50), stats, base);
  EXPECT_EQ(buffs.Strongest(7), 50);
  // A property that is not known changes nothing and is reported as false.
  EXPECT_FALSE(buffs.Apply(*BuffOf(99, 50), stats, base));
  EXPECT_FALSE(buffs.Setvalue(0, stats, base));
}

TEST_F(Buffs, ASlotHoldsByItsChanceAndReachesByItsCode) {
  auto row = MakeRef<Skill_unitskillresult>();
  row->buff2id = 7;
  row->buff2target = "3";
  row->buff2probability = 0;
  // Slots count from 0 while the row's columns count from 1, so slot 1 reads the buff2 columns.
  // The target is text in the row and a number in the slot.
  const BuffSlot second = BuffSlot::Of(row.get(), 1);
  EXPECT_EQ(second.buffid, 7);
  EXPECT_EQ(second.target, 3);
  // Draws run from 0 to 99, so a chance of 0 has to refuse even a draw of 0, and a chance of 100
  // has to accept 99.
  for (const int draw : {0, 50, 99}) EXPECT_FALSE(second.Holds(draw)) << draw;
  // A slot past the last one, or one asked of no row at all, comes back with buff 0.
  EXPECT_EQ(BuffSlot::Of(row.get(), 3).buffid, 0);
  EXPECT_EQ(BuffSlot::Of(nullptr, 0).buffid, 0);
  row->buff1probability = 100;
  for (const int draw : {0, 99}) EXPECT_TRUE(BuffSlot::Of(row.get(), 0).Holds(draw)) << draw;

  const std::vector<int> own{1, 2}, other{3, 4};
  struct Case {
    int code;
    std::vector<int> reached;
  };
  // Codes 0 and 1 reach one fighter or all on the own side, 2 and 3 do the same on the other side,
  // and 4 reaches nobody.
  for (const auto& [code, reached] :
       {Case{0, {1}}, Case{1, {1, 2}}, Case{2, {3}}, Case{3, {3, 4}}, Case{4, {}}})
    EXPECT_EQ(BuffTargets(code, 1, own, other), reached) << code;
  // Code 2 takes a single foe, so with none there it has to give an empty list and not reach for a
  // first element.
  EXPECT_TRUE(BuffTargets(2, 1, own, std::vector<int>{}).empty());
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

// The looks for foes that a fighter may run: a monster walks toward the nearest hero, a hero
// strikes a foe within its reach, and a stopped look looks no more.
TEST_F(TargetSelection, AFightersLooksFindItsFoesAtTheirOwnPace) {
  const auto hero = Fighter(PlayerController::kSameCamp, {0, 0, 0});
  const auto monster = Fighter(PlayerController::kEnemyCamp, {0.4f, 0, 0});
  // The looks search this shared list, so the fighters are entered by hand. It is emptied at the
  // end so that the next test does not find them there.
  BattleManager::m_playerControllers = {hero, monster};
  monster->OnMapDestection();
  // Asked for twice, the look still does not come at once: nothing is found after 0.5 seconds, and
  // the hero is by 1.1.
  monster->OnMapDestection();
  Wait(0.5f);
  EXPECT_FALSE(monster->m_moveToController);
  Wait(0.6f);
  EXPECT_EQ(monster->m_moveToController, hero);
  EXPECT_EQ(monster->State, PlayerState::MOVE);
  // Stopped before the target is cleared, since a look still running would find the hero again
  // during the wait.
  monster->StopAllInvoking();
  monster->m_moveToController = nullptr;
  Wait(2);
  EXPECT_FALSE(monster->m_moveToController);

  EXPECT_TRUE(hero->IsAttack());
  EXPECT_EQ(hero->m_targetController, monster);
  EXPECT_EQ(hero->State, PlayerState::ATTACK);
  // At 0.4 the monster was near enough to begin an attack, and at 0.9 it no longer is. It still
  // counts among those selected in an attack until it dies.
  monster->GetNode()->SetPosition({0.9f, 0, 0});
  EXPECT_FALSE(hero->IsAttack());
  EXPECT_EQ(hero->SelectedControllersInAttack(), (FightingItemUtils::Fighters{monster}));
  monster->State = PlayerState::DEATH;
  EXPECT_TRUE(hero->SelectedControllersInAttack().empty());
  // With the only foe dead, the detection drops the old target and brings the hero back to idle.
  hero->PlayAttackDetection();
  EXPECT_FALSE(hero->m_targetController);
  EXPECT_EQ(hero->State, PlayerState::IDLE);
  BattleManager::m_playerControllers.clear();
}

// A fallen monster leaves its gravestone where it fell, which drifts off to the left with the
// field's background.
TEST_F(TargetSelection, AFallenMonstersGravestoneDriftsFromWhereItFell) {
  const auto monster = Fighter(PlayerController::kEnemyCamp, {3, 1, 0});
  monster->SwtichPlayerState(PlayerState::DEATH);
  // The gravestone is an entity of its own, found through the entity service, so it can go on
  // drifting after the monster's node is switched off.
  const Handle<Entity> grave = Injected<IEntityService>()->GetEntity(EnemyCamp::kDeathEffect);
  ASSERT_TRUE(grave);
  EXPECT_NEAR(grave->GetNode()->Position().x, 3, 0.01f);
  Wait(1);
  // It moves about one unit a second, from 3 to 2.
  EXPECT_NEAR(grave->GetNode()->Position().x, 2, 0.1f);
  EXPECT_FALSE(monster->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

using MonsterFade = UiTest;

// Half the opacity goes each second, for no longer than asked.
TEST_F(MonsterFade, AMonsterFadesAtHalfASecondForAtMostItsTime) {
  struct Case {
    float seconds, wait, alpha;
  };
  // A fade of 1 second stops at 0.5 although 3 seconds pass. One of 5 seconds has used up the
  // whole opacity after 2 and then stays at 0.
  for (const Case c : {Case{1, 3, 0.5f}, Case{5, 3, 0}}) {
    const Handle<Node> node = Node::Create("monster");
    const auto body = node->Add<engine::SpriteRenderer>();
    const auto monster = node->Add<EnemyCamp>();
    monster->m_camp = PlayerController::kEnemyCamp;
    const Task<> fading = monster->ChangeFormTime(c.seconds);
    Wait(c.wait);
    EXPECT_NEAR(body->OwnMaterial()->look.tint.a, c.alpha, 0.05f) << c.seconds;
    node->Destroy();
  }
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

constexpr int kBramble = 23001001;      // A hero of the sample.
constexpr int kCaterpillar = 24001001;  // A monster.
constexpr int kBeetle = 24002001;       // A boss.
constexpr int kSpark = 2300103;         // A skill with a timeline of its own.

// Fighters of the sample on a battle controller whose wave battle is marked as a boss's fight,
// where the hits take their own points.
class BossFightCamps : public WaveBattle {
 protected:
  void SetUp() override {
    WaveBattle::SetUp();
    controller = Node::Create("Battle")->Add<GameBattleControllor>();
    Node::Create("BattleCamera")->Add<engine::Camera>()->isMain = true;  // Which numbers rise in.
    // Data() follows the controller's mDataInfo without a check, so the controller is given its
    // frames first.
    Frames();
    Data().IsBossBattle = true;
  }
  void TearDown() override {
    // A monster's going has effects of its own during a boss's fight, so the mark comes off before
    // the scene is taken down.
    Data().IsBossBattle = false;
    WaveBattle::TearDown();
  }
  // Replaces the points of the row by round ones and enters the fighter on its side's list: its
  // own side in MygameObjects, the other in the first entry of OthergameObjects.
  Handle<PlayerController> Stand(int row, const char* camp, float x = 0, float hp = 100) {
    const auto fighter = PlayerController::Instantiate(row, {x, 0, 0}, camp);
    fighter->m_playerData->m_max_hp = fighter->m_playerData->m_cur_hp = hp;
    if (fighter->IsSameCamp()) {
      Data().MygameObjects.push_back(fighter);
    } else {
      Data().OthergameObjects[0].push_back(fighter);
    }
    return fighter;
  }
  Handle<PlayerController> Hero(float x = 0) {
    return Stand(kBramble, PlayerController::kSameCamp, x);
  }
  Handle<PlayerController> Monster(float hp = 100) {
    return Stand(kCaterpillar, PlayerController::kEnemyCamp, 5, hp);
  }
  // The boss stands on the other side's list like a monster and is named in Data() besides. Its
  // attack is set by the test because the fight weighs it against a hero's remaining points.
  Handle<PlayerController> Boss(float attack) {
    const auto boss = Stand(kBeetle, PlayerController::kEnemyCamp, 6);
    boss->m_playerData->m_attackVal = attack;
    Data().Boss = boss;
    return boss;
  }
  static void Hit(const Handle<PlayerController>& fighter, float value) {
    fighter->OnHurt(value, Battle_NumAnimationType::BattleHpNum_Physic, FlyHpTextEffect::NONE);
  }
  static std::string Playing(const Handle<PlayerController>& fighter) {
    return fighter->m_mcAvatar->getAnimator()->State();
  }
  // The numbers on the hit numbers' layer, found through a number of its own put out of sight.
  static int NumbersShown() {
    const Handle<Node> probe =
        BossBattleUtil::HpAnim(1, Node::Create("probe"), Vec3(0),
                               Battle_NumAnimationType::BattleHpNum_Physic, FlyHpTextEffect::NONE);
    probe->SetActive(false);
    const Handle<Node> layer = probe->Parent();
    int shown = 0;
    // Numbers that are switched off, the probe among them, are left out, so counts taken at two
    // moments can be compared.
    for (int i = 0; i < layer->ChildCount(); ++i) shown += layer->Child(i)->ActiveSelf() ? 1 : 0;
    return shown;
  }
  // Gives an empty handle when the fighter has no skill playing, which is how the tests see that
  // one was cut short.
  static Handle<SkillAnimation> Casting(const Handle<PlayerController>& fighter) {
    return SkillAnimationController::Instance().PlayerOf(fighter);
  }
  GameBattle_DataInfo& Data() { return *controller->mDataInfo; }

  Handle<GameBattleControllor> controller;
};

// A hero's hit takes its points only in a boss's fight, and the boss answers with its big skill
// once the last hero left could fall to one of its blows.
TEST_F(BossFightCamps, AHerosHitTakesItsPointsAndTheLastHeroDrawsTheBossesSkill) {
  const auto boss = Boss(50);
  struct Case {
    bool bossFight;
    int heroes;
    float hit, hpAfter;
    bool bossStrikes;
  };
  // The boss deals 50. A lone hero left with 60 would outlive a blow, so the boss holds back, and
  // one left with 40 would not. A second hero also holds it back, and outside a boss's fight the
  // hit leaves all 100 points.
  for (const auto& [bossFight, heroes, hit, hpAfter, bossStrikes] :
       {Case{true, 1, 40, 60, false}, Case{true, 1, 60, 40, true}, Case{true, 2, 60, 40, false},
        Case{false, 1, 60, 100, false}}) {
    Data().IsBossBattle = bossFight;
    // Set back to idle, or a strike from the case before would pass for an answer to this one.
    boss->SwtichPlayerState(PlayerState::IDLE);
    for (int i = 0; i < heroes; ++i) Hero(-i * 2.f);
    const auto hero = Data().MygameObjects.front();
    Hit(hero, hit);
    EXPECT_FLOAT_EQ(hero->m_playerData->m_cur_hp, hpAfter) << heroes << " " << hit;
    EXPECT_EQ(boss->State == PlayerState::SKILL, bossStrikes) << heroes << " " << hit;
    // The list is emptied before the first hero is destroyed, so the loop walks its own copy and
    // no hero stays listed for the next case.
    for (const auto& one : std::exchange(Data().MygameObjects, {})) one->GetNode()->Destroy();
  }
}

// A monster brought under a quarter of its points stuns the squad once while the first hero
// strikes the boss with its big skill; a fatal hit shows no number and the monster falls once.
TEST_F(BossFightCamps, AMonsterUnderAQuarterStunsTheSquadOnceAndAFatalHitShowsNothing) {
  const auto boss = Boss(10);
  const auto first = Hero(0);
  const auto second = Hero(-2);
  first->m_playerData->bigskill = kSpark;
  const auto monster = Monster(100);
  // Leaves 30 of 100, still over a quarter, so the squad marches on. The next hit of 10 leaves 20
  // and brings the stun.
  Hit(monster, 70);
  EXPECT_EQ(first->State, PlayerState::MOVE);
  EXPECT_FALSE(Casting(first));
  Hit(monster, 10);
  EXPECT_EQ(monster->State, PlayerState::IDLE);
  EXPECT_EQ(first->State, PlayerState::SKILL);
  ASSERT_TRUE(Casting(first));
  // The skill is aimed at the boss, not at the monster whose hit set it off.
  EXPECT_EQ(Casting(first)->m_targets, (Avatars{boss->m_mcAvatar}));
  EXPECT_EQ(second->State, PlayerState::IDLE);
  // The stun shows in the clip alone; the state itself is idle.
  EXPECT_EQ(Playing(second), RoleAnimationState::STUNT);
  // Put back on the march so that a second stun would show. The monster then has 15 points, still
  // under a quarter.
  second->SwtichPlayerState(PlayerState::MOVE);
  Hit(monster, 5);
  EXPECT_EQ(second->State, PlayerState::MOVE) << "the squad is stunned once";

  int fallen = 0;
  const auto mark = MakeRef<RefCounted>();
  EventSystem::Instance().Listen(LocalMessageType::CC_BATTLE_ENEMY_HIT_DEATH,
                                 {mark.get(), [&] { ++fallen; }});
  // Counted after the earlier hits, so that only the two below are measured.
  const int numbers = NumbersShown();
  Hit(monster, 50);
  // The first 50 already took more than the 15 points left. This one meets a fallen monster and
  // must not announce its death again.
  Hit(monster, 50);
  EXPECT_EQ(monster->State, PlayerState::DEATH);
  EXPECT_EQ(fallen, 1);
  EXPECT_EQ(NumbersShown(), numbers);
}

// The boss's going wins a boss's fight: the heroes hop to their places in line with their skills
// cut short, the interface's camera shows again, and the battle stops; any monster's going stops
// it too, and outside a boss's fight nothing of this happens.
TEST_F(BossFightCamps, TheBossGoingWinsTheFightAndAnyMonsterGoingPausesIt) {
  const Handle<Camera> uiCamera = UIManager::Instance()->GetCanvas()->WorldCamera();
  ASSERT_TRUE(uiCamera);
  std::vector<Handle<PlayerController>> squad{Hero(-1), Hero(-3), Hero(-5)};
  squad[2]->m_playerData->bigskill = kSpark;
  const auto monster = Monster();
  const auto boss = Boss(10);
  squad[2]->SwtichPlayerState(PlayerState::SKILL);
  ASSERT_TRUE(Casting(squad[2]));

  Data().IsBossBattle = false;
  monster->GetNode()->Destroy();
  // The monster's end is looked for only after frames have run, as its node may not be gone at
  // once.
  Frames();
  EXPECT_FALSE(Data().IsPause());
  Data().IsBossBattle = true;
  const auto other = Monster();
  other->GetNode()->Destroy();
  Frames();
  EXPECT_TRUE(Data().IsPause());
  // A common monster's going stops the battle without winning it, so the first hero is still
  // marching.
  EXPECT_EQ(squad[0]->State, PlayerState::MOVE);

  // The pause is lifted and the camera hidden, so that what the boss's going brings about can be
  // told from what was so before.
  Data().IsPause(false);
  uiCamera->GetNode()->SetActive(false);
  boss->GetNode()->Destroy();
  Frames();
  EXPECT_TRUE(uiCamera->GetNode()->ActiveSelf());
  EXPECT_TRUE(Data().IsPause());
  for (const auto& hero : squad) {
    EXPECT_EQ(hero->State, PlayerState::WIN);
    EXPECT_EQ(Playing(hero), RoleAnimationState::CASUAL);
  }
  EXPECT_FALSE(Casting(squad[2]));
  // The hop is over within 0.6 seconds. The places in line do not follow the starting points: the
  // first hero goes from -1 to 0 and the third from -5 to 4.
  Wait(0.6f);
  EXPECT_NEAR(squad[2]->GetNode()->Position().x, 4, 0.01f);
  EXPECT_NEAR(squad[0]->GetNode()->Position().x, 0, 0.01f);
}

// A hero's march, quick march and flight each play their own clip.
TEST_F(BossFightCamps, AHerosMarchesAndFlightPlayTheirOwnClips) {
  const auto hero = Hero();
  struct Case {
    PlayerState state;
    const char* clip;
  };
  // One hero enters the states one after another, so each has to take over from the clip before
  // it.
  for (const auto& [state, clip] :
       {Case{PlayerState::MOVE, RoleAnimationState::MOVE},
        Case{PlayerState::MOVE2, RoleAnimationState::MOVE2},
        Case{PlayerState::FlyStartState, RoleAnimationState::FlyStartState},
        Case{PlayerState::FlyState, RoleAnimationState::FlyState},
        Case{PlayerState::FlyEndState, RoleAnimationState::FlyEndState}}) {
    hero->SwtichPlayerState(state);
    EXPECT_EQ(Playing(hero), clip) << clip;
  }
}

// The last hero's fall cuts short the wave's skills as it loses the battle.
TEST_F(BossFightCamps, TheLastHerosFallCutsTheWavesSkillsShort) {
  // SetUp marks a boss's fight; the mark is taken off because this is the loss of a common wave.
  Data().IsBossBattle = false;
  const auto hero = Hero();
  const auto monster = Monster();
  monster->m_playerData->bigskill = kSpark;
  monster->SwtichPlayerState(PlayerState::SKILL);
  ASSERT_TRUE(Casting(monster));
  // Death is entered directly, without a hit. It was the only hero, so the list is then empty, and
  // the monster's skill ends although the monster itself was not struck.
  hero->SwtichPlayerState(PlayerState::DEATH);
  EXPECT_FALSE(Casting(monster));
  EXPECT_TRUE(Data().MygameObjects.empty());
}

}  // namespace
}  // namespace thornvale
