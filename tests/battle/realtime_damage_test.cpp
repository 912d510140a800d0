/*
 * Checks how a fighter's PlayerData yields a change in hit points, either rolled from both sides'
 * stats through CombatHandle or replayed from a battle report. The first tests call damage
 * directly with a seeded CombatRandom, so their results repeat. The DamageSource tests then send
 * SkillAnimation against fighters of both kinds, where InitBossBattle is what switches a fighter
 * from rolling to replaying. The last ones drive the report's side alone: Hurt files an entry
 * under its attacker and moves the round's end, GetDamgeCurrentRound takes the entry, and
 * ClearRoundData opens the next round.
 */
#include <gtest/gtest.h>

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/combat/combat_handle.h"
#include "battle/skill_vo.h"
#include "battle/skills/skill_animation.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "heroes/player_data.h"
#include "tables/Skill.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

PlayerData Stats(float attack, float defense, int hit, int critical, int evasion) {
  PlayerData stats;
  stats.m_attackVal = attack;
  stats.m_defenseVal = defense;
  stats.m_Hit = hit;
  stats.m_Critical = critical;
  stats.m_Evasion = evasion;
  return stats;
}

// Gives the skill a result row, which a bare SkillVO lacks. In the cases below only a row with
// effect 0 and a time above 0 adds to the blow.
Ref<SkillVO> Skill(int effect, int time, float coefficient, int harm) {
  auto skill = MakeRef<SkillVO>();
  auto row = MakeRef<Skill_unitskillresult>();
  row->effect = effect;
  row->time = time;
  row->coefficient = coefficient;
  row->harm = harm;
  skill->localUnitSkillResult = row;
  return skill;
}

TEST(RealtimeDamage, RollsTheHitThenTheCriticalThenAddsTheRowsStep) {
  struct Case {
    const char* what;
    PlayerData attacker, defender;
    Ref<SkillVO> skill;
    int damage;
  };
  const auto noRow = MakeRef<SkillVO>();
  // The row's step is the rounded blow times coefficient / time, plus harm whole: 100 + 100 * 0.5
  // / 2 + 3 = 128. The blow is rounded down before the share is taken: 101 against defence 1000
  // gives 70, then 70 * 1 / 3 adds 23, which makes 93.
  for (const Case& one : {
           Case{"a miss", Stats(100, 100, 0, 0, 100), Stats(10, 100, 0, 0, 100), noRow, 0},
           Case{"no evasion to beat", Stats(100, 100, 100, 0, 0), Stats(10, 100, 0, 0, 0), noRow,
                100},
           Case{"a plain hit", Stats(100, 10, 100, 0, 0), Stats(10, 100, 0, 0, 100), noRow, 100},
           Case{"a critical doubles", Stats(100, 10, 100, 5000, 0), Stats(10, 100, 0, 0, 100),
                noRow, 200},
           Case{"defence is a fraction, rounded down", Stats(101, 10, 100, 0, 0),
                Stats(10, 1000, 0, 0, 100), noRow, 70},
           Case{"the row's share and harm", Stats(100, 10, 100, 0, 0), Stats(10, 100, 0, 0, 100),
                Skill(0, 2, 0.5f, 3), 128},
           Case{"the share rounds down", Stats(101, 10, 100, 0, 0), Stats(10, 1000, 0, 0, 100),
                Skill(0, 3, 1, 0), 93},
           Case{"a row with no time adds nothing", Stats(100, 10, 100, 0, 0),
                Stats(10, 100, 0, 0, 100), Skill(0, 0, 0.5f, 3), 100},
           Case{"a lasting effect adds nothing", Stats(100, 10, 100, 0, 0),
                Stats(10, 100, 0, 0, 100), Skill(1, 2, 0.5f, 3), 100},
       }) {
    SCOPED_TRACE(one.what);
    const CombatSettings settings;
    // Each case gets a new generator with the same seed, so no result depends on the cases before
    // it.
    CombatRandom random(7);
    CombatHandle rules(settings, random);
    EXPECT_EQ(one.defender.damage(*one.skill, one.attacker, rules), one.damage);
  }
}

TEST(RealtimeDamage, AnEvenChanceFollowsTheGeneratorsDrawsInOrder) {
  const CombatSettings settings;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    CombatRandom random(seed);
    // The twin starts from the same seed and so foretells the draws that damage will make,
    // provided both ask for the same ranges in the same order.
    CombatRandom twin(seed);
    CombatHandle rules(settings, random);
    const bool hit = 50 > twin.Range(0, 100);
    // A miss short-circuits, so the critical is drawn only after a hit. The critical of 2500 gives
    // an even chance, half of the 5000 that doubles the blow in the table above.
    const bool critical = hit && 50 > twin.Range(0, 100);
    const int expected = hit ? (critical ? 80 : 40) : 0;
    EXPECT_EQ(Stats(10, 100, 0, 0, 100).damage(SkillVO{}, Stats(40, 10, 50, 2500, 0), rules),
              expected);
  }
}

// Hurt fighters show their numbers on the screen.
class DamageSource : public UiTest {
 protected:
  void SetUp() override { Node::Create("BattleCamera")->Add<engine::Camera>()->isMain = true; }
  Handle<BossBattlePlayerController> Fighter(const char* sid, PlayerData stats) {
    const auto fighter = Node::Create("Fighter")->Add<BossBattlePlayerController>();
    // The sid is the name under which a report files this fighter's blows, so it must match the
    // attacker passed to Hurt.
    fighter->tempSid = sid;
    // The stats came by value, so filling in the hit points leaves the caller's copy alone.
    stats.m_max_hp = stats.m_cur_hp = 100;
    fighter->m_playerData = MakeRef<PlayerData>(stats);
    return fighter;
  }
  // The hit points each target has left after the caster's skill hurts, or heals, them once.
  std::vector<float> After(bool heal, const Handle<BossBattlePlayerController>& caster,
                           const BossBattlePlayerController::Fighters& targets) {
    // The skill carries no result row, so a rolled blow is the attack roll alone. Losses stay on
    // the targets, so a second call starts from what the first left.
    const auto skill = Node::Create("Skill")->Add<SkillAnimation>();
    skill->setSourcePlayerController(caster);
    skill->setTargetPlayerController(AsBattleFighters(targets));
    skill->SetSkillvo(MakeRef<SkillVO>());
    if (heal) {
      skill->CommonToAddHp(Battle_NumAnimationType::BattleHpNum_AddHp);
    } else {
      skill->CommonToHurt(Battle_NumAnimationType::BattleHpNum_Physic);
    }
    std::vector<float> hp;
    for (const auto& target : targets) hp.push_back(target->m_playerData->m_cur_hp);
    return hp;
  }
};

TEST_F(DamageSource, AFighterIsRolledUntilABattleReplaysItsReport) {
  EXPECT_EQ(PlayerData().GetDamgeSource(), DamgeSource::Realtime);
  PlayerData played;
  played.InitBossBattle();
  EXPECT_EQ(played.GetDamgeSource(), DamgeSource::Report);
}

TEST_F(DamageSource, AReplayingFighterTakesTheReportsBlowOnceAndARolledOneItsOwn) {
  const auto caster = Fighter("caster", Stats(30, 10, 100, 0, 0));
  const auto replaying = Fighter("replaying", Stats(10, 100, 0, 0, 100));
  replaying->m_playerData->InitBossBattle();
  replaying->m_playerData->Hurt("caster", -12);
  const auto rolled = Fighter("rolled", Stats(10, 100, 0, 0, 100));
  // The report's 12 leaves 88 and is then used up, so the second skill takes nothing more from
  // that fighter. The rolled one loses 30 each time: 100, 70, 40.
  EXPECT_EQ(After(false, caster, {replaying, rolled}), (std::vector<float>{88, 70}));
  EXPECT_EQ(After(false, caster, {replaying, rolled}), (std::vector<float>{88, 40}));
}

TEST_F(DamageSource, AHealTakesTheSizeOfEitherSourcesChange) {
  const auto caster = Fighter("caster", Stats(30, 10, 100, 0, 0));
  const auto replaying = Fighter("replaying", Stats(10, 100, 0, 0, 100));
  replaying->m_playerData->InitBossBattle();
  // A positive change is a heal. Its 7 lifts the fighter to 107, past its maximum of 100, so the
  // heal is not capped here.
  replaying->m_playerData->Hurt("caster", 7);
  const auto rolled = Fighter("rolled", Stats(10, 100, 0, 0, 100));
  EXPECT_EQ(After(true, caster, {replaying, rolled}), (std::vector<float>{107, 104}));
}

// The report's entries wait under the unit that strikes, one per attacker, until its skill lands.
TEST_F(DamageSource, AReportsEntriesAreTakenOncePerAttackingUnit) {
  struct Step {
    const char* what;
    std::vector<std::pair<const char*, int>> hurts;
    std::vector<std::pair<const char*, float>> takes;
  };
  // A later entry replaces an untaken one and does not add to it: -3 and then -4 leaves -4, not
  // -7. A take that finds no entry gives 0, the same as a recorded miss.
  const Step steps[] = {
      {"two monsters of one kind keep their blows apart",
       {{"wolf-1", -10}, {"wolf-2", -7}},
       {{"wolf-2", -7}, {"wolf-1", -10}, {"wolf-1", 0}}},
      {"an entry that no skill took gives way to the attacker's next",
       {{"wolf-1", -3}, {"wolf-1", -4}},
       {{"wolf-1", -4}, {"wolf-1", 0}}},
      {"a heal and a miss are entries too",
       {{"healer", 9}, {"wolf-1", 0}},
       {{"healer", 9}, {"wolf-1", 0}}},
      {"nothing is kept for an attacker that struck nothing", {}, {{"nobody", 0}}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    PlayerData fighter;
    // Must come before Hurt, which throws std::logic_error on a fighter that replays no report.
    fighter.InitBossBattle();
    for (const auto& [attacker, change] : step.hurts) fighter.Hurt(attacker, change);
    for (const auto& [attacker, change] : step.takes)
      EXPECT_EQ(fighter.GetDamgeCurrentRound(attacker), change) << attacker;
  }
  PlayerData rolled;
  EXPECT_EQ(rolled.GetDamgeCurrentRound("wolf-1"), 0);
  EXPECT_THROW(rolled.Hurt("wolf-1", -3), std::logic_error);
}

// A fight's blows move the round's end at once; the next fight starts from there, and a fighter
// that the report fells ends with nothing.
TEST_F(DamageSource, TheRoundsHitPointsFollowTheReportFightByFight) {
  PlayerData fighter;
  fighter.m_max_hp = fighter.m_cur_hp = 100;
  fighter.InitBossBattle();
  EXPECT_EQ(fighter.GetRoundStartHp(), 100);
  fighter.Hurt("wolf-1", -30);
  fighter.Hurt("healer", 5);
  fighter.SetRoundEndEnergy(40);
  EXPECT_EQ(fighter.GetRoundStartHp(), 100);
  // 100 - 30 + 5 = 75, while the round's start stays at 100 until ClearRoundData.
  EXPECT_EQ(fighter.GetRoundEndHp(), 75);
  EXPECT_EQ(fighter.GetRoundEndEnergy(), 40);
  // The screen is the skills' to move, not the report's.
  EXPECT_EQ(fighter.m_cur_hp, 100);
  fighter.ClearRoundData();
  EXPECT_EQ(fighter.GetRoundStartHp(), 75);
  EXPECT_TRUE(fighter.IsLiveWhenRoundStart());
  fighter.Hurt("wolf-1", -80);
  // 75 - 80 is kept as -5. The end is not held at zero until the report declares the fighter
  // fallen.
  EXPECT_EQ(fighter.GetRoundEndHp(), -5);
  EXPECT_FALSE(fighter.IsLiveWhenRoundEnd());
  fighter.SetRoundEndLiveState(false);
  EXPECT_EQ(fighter.GetRoundStartHp(), 0);
  EXPECT_EQ(fighter.GetRoundEndHp(), 0);
  fighter.ClearRoundData();
  EXPECT_FALSE(fighter.IsLiveWhenRoundStart());
}

}  // namespace
}  // namespace thornvale
