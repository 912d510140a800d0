/*
 * Plays small scripted fights through ReportController::Simulate and checks the report that comes
 * back, round by round and blow by blow, with a few direct checks of the damage formulas and of
 * the side comparison. The helpers at the top supply fighters, settings and a seed; their sure
 * hits and zero criticals keep chance out until a test asks for it. In a report a loss is
 * negative, a miss is zero and a heal is positive. Many expectations lean on the order in which
 * fighters act and the generator is drawn, so a change to either shows up here.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "battle/combat/combat_handle.h"
#include "battle/combat/report_controller.h"

namespace thornvale {
namespace {

// Hit 100 against evasion 100 always lands; critical 0 never doubles.
FighterStats Fighter(int cid, int attack, int hp, ElfType side = ElfType::Ours) {
  FighterStats stats{.cid = cid,
                     .side = side,
                     .attack = attack,
                     .maxHp = hp,
                     .curHp = hp,
                     .hit = 100,
                     .critical = 0,
                     .evasion = 100};
  // Everything but the id keeps its default, which in these fights makes a blow of twice the
  // attack: attack 25 strikes for 50. Tests that need other skills assign the whole list and so
  // replace this one.
  stats.skills.push_back({.id = cid * 10});
  return stats;
}

CombatSettings Settings(int maxRound = 30) {
  CombatSettings settings;
  settings.maxRound = maxRound;
  return settings;
}

// The fixed default seed makes a test that names none repeat exactly.
Ref<Report> Simulate(ReportController::Fight fight, const CombatSettings& settings = Settings(),
                     uint64_t seed = 7) {
  return ReportController::Simulate(fight, settings, seed);
}

// Flattens a report by round, then by blow, then by target, so one blow at two targets adds two
// entries. Misses stay in as zeros, which keeps positions comparable between two reports.
std::vector<int> Damages(const Report& report) {
  std::vector<int> damages;
  for (const auto& round : report.GetRounds()) {
    for (const auto& fight : round->GetListFight())
      damages.insert(damages.end(), fight->GetDamges().begin(), fight->GetDamges().end());
  }
  return damages;
}

TEST(CombatHandle, DefenceNeverLowersTheIntegerDamageButLowersTheRealTimeOne) {
  const CombatSettings settings;
  CombatRandom random(1);
  const CombatHandle handle(settings, random);
  struct Case {
    int attack, defense;
    bool critical;
    int integer, real;
  };
  // The real-time figures fit attack x 2100 / (2000 + defence), doubled on a critical: 100 x 2100
  // / 4200 is 50, and 100 x 2100 / 2800 x 2 is 150. At defence 100 the factor is exactly 1, so
  // both formulas agree there.
  const Case cases[] = {{100, 100, false, 100, 100},
                        {100, 2200, false, 100, 50},
                        {100, 800, true, 200, 150},
                        {0, 300, true, 0, 0}};
  for (const Case& c : cases) {
    // The argument types pick the formula: ints call the one that ignores defence, floats the
    // real-time one. Without the casts below, the integer overload would be tested twice.
    EXPECT_EQ(handle.CalcDamage(c.attack, c.defense, c.critical), c.integer) << c.defense;
    EXPECT_EQ(handle.CalcDamage(float(c.attack), float(c.defense), c.critical), c.real)
        << c.defense;
  }
}

// The formulas work in single precision, and a result past the integers stops at their end.
TEST(CombatHandle, DamageIsRoundedInSinglePrecisionAndStopsAtTheIntegersEnds) {
  CombatSettings settings;
  // A multiplier of 3 gives an odd product between 2^25 and 2^26, where neighbouring floats are 4
  // apart, so rounding becomes visible.
  settings.critRateVal = 3;
  CombatRandom random(1);
  const CombatHandle handle(settings, random);
  // 16777215 x 3 is 50331645, which single precision holds as 50331644.
  EXPECT_EQ(handle.CalcDamage(16777215, 0, true), 50331644);
  // Defence 100 gives a factor of 1 here, so this must land on the same rounded value as the
  // integer formula.
  EXPECT_EQ(handle.CalcDamage(16777215.0f, 100.0f, true), 50331644);
  // 2000000000 x 3 is 6000000000, beyond INT_MAX. Converting such a float straight to int is
  // undefined in C++, so the limit has to be applied before the conversion.
  EXPECT_EQ(handle.CalcDamage(2000000000, 0, true), INT_MAX);
  EXPECT_EQ(handle.CalcDamage(2.0e9f, 100.0f, true), INT_MAX);
  // A zero divisor in the float formula gives an infinite blow, the smallest integer.
  EXPECT_EQ(handle.CalcDamage(10.0f, -2000.0f, false), INT_MIN);
}

TEST(CombatHandle, ABlowRoundsTheSkillsShareUpAndDrawsHitThenCritical) {
  struct Case {
    const char* what;
    int hit, evasion, critical;
    float coefficient;
    std::string addRate;
    int expected;
  };
  // Without a bonus, a blow that lands is the attack of 10 times one plus the coefficient, rounded
  // up: 1.33 x 10 is 13.3 and becomes 14. Critical 5000 is certain because 5000 x 100 / 5000 is
  // 100, above every roll, so 1.5 x 10 doubles to 30.
  const Case cases[] = {
      {"no bonus: (1 + 1) x 10", 100, 100, 0, 1, "", -20},
      {"a share rounds up", 100, 100, 0, 0.33f, "", -14},
      {"a sure critical doubles", 100, 100, 5000, 0.5f, "", -30},
      {"an attack bonus", 100, 100, 0, 1, "1_50", -10},
      {"a hit bonus of 0 always misses", 100, 100, 0, 1, "4_0", 0},
      {"no hit misses", 0, 100, 0, 1, "", 0},
      {"no evasion never stops a blow", 0, 0, 0, 1, "", -20},
  };
  for (const Case& c : cases) {
    FighterStats attacker = Fighter(1, 10, 100);
    attacker.hit = c.hit;
    attacker.critical = c.critical;
    attacker.skills = {{.id = 9, .coefficient = c.coefficient, .addRate = c.addRate}};
    FighterStats defender = Fighter(2, 0, 1000);
    // With hit and evasion both 0 the blow must still land, so evasion 0 has to be settled before
    // hit is divided by it.
    defender.evasion = c.evasion;
    // One round is enough: the attacker acts before the defender, so the round's first entry is
    // its blow.
    const auto report = Simulate({.atk = {attacker}, .def = {defender}}, Settings(1));
    EXPECT_EQ(report->GetRounds().at(0)->GetListFight().at(0)->GetDamges(),
              std::vector<int>{c.expected})
        << c.what;
  }
}

TEST(CombatHandle, TheDefenderWinsAtTheRoundLimitAndAnEmptyFightGoesToTheAttacker) {
  // Each blow takes 2 from 1000, so nobody is near death after four rounds and the limit alone
  // ends the fight.
  const auto held =
      Simulate({.atk = {Fighter(1, 1, 1000)}, .def = {Fighter(2, 1, 1000)}}, Settings(4));
  EXPECT_EQ(held->roundNum(), 4);
  EXPECT_FALSE(held->AtkIsWin());
  EXPECT_EQ(held->GetWinnerLastPlayerNumber(), 1);
  EXPECT_EQ(held->GetWinnerTeam(), held->GetDefTeam());

  const auto empty = Simulate({});
  EXPECT_EQ(empty->roundNum(), 0);
  EXPECT_TRUE(empty->AtkIsWin());
}

TEST(CombatHandle, AttackersActByOrderAndDefendersByTheirListAfterThem) {
  FighterStats late = Fighter(1, 1, 1000);
  late.order = 5;
  FighterStats early = Fighter(2, 1, 1000);
  early.order = 1;
  FighterStats twin = Fighter(3, 1, 1000);
  // Ties with the fighter listed just before it, so equal orders must keep their list order; an
  // unstable sort could swap 2 and 3.
  twin.order = 1;
  FighterStats enemyLate = Fighter(4, 1, 1000, ElfType::Monster);
  // The high order must have no effect on this side: 4 still acts before 5 because it is listed
  // first.
  enemyLate.order = 9;
  const auto report = Simulate(
      {.atk = {late, early, twin}, .def = {enemyLate, Fighter(5, 1, 1000, ElfType::Monster)}},
      Settings(1));
  std::vector<int> order;
  for (const auto& fight : report->GetRounds().at(0)->GetListFight())
    order.push_back(fight->GetAtkUnit()->GetCid());
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 4, 5}));
}

TEST(CombatHandle, AnExpeditionsDefendersNeverStrikeBack) {
  FighterStats hero = Fighter(1, 1, 1000);
  // Two skills are given, yet each round below uses 11: an expedition does not rotate them as an
  // ordinary fight does.
  hero.skills = {{.id = 11}, {.id = 12}};
  const auto report = Simulate(
      {.atk = {hero}, .def = {Fighter(2, 1, 1000)}, .type = CombatType::Explore}, Settings(3));
  ASSERT_EQ(report->roundNum(), 3);
  for (const auto& round : report->GetRounds()) {
    ASSERT_EQ(round->fightNums(), 1);
    EXPECT_EQ(round->GetListFight().at(0)->GetAtkUnit()->GetCid(), 1);
    EXPECT_EQ(round->GetListFight().at(0)->skillId(), 11);
  }
}

TEST(CombatHandle, OrdinarySkillsTakeTurnsRoundByRound) {
  FighterStats hero = Fighter(1, 1, 1000);
  // Skill 13 asks for level 5 and is passed over, so the third round returns to 11 instead of
  // reaching it.
  hero.skills = {{.id = 11}, {.id = 12}, {.id = 13, .unlockLevel = 5}};
  const auto report = Simulate({.atk = {hero}, .def = {Fighter(2, 0, 1000)}}, Settings(3));
  std::vector<int> skills;
  for (const auto& round : report->GetRounds())
    skills.push_back(round->GetListFight().at(0)->skillId());
  EXPECT_EQ(skills, (std::vector<int>{11, 12, 11}));
}

TEST(CombatHandle, ABossAtTheKillThresholdIsFinishedByTheFirstAttacker) {
  CombatSettings settings = Settings();
  // The threshold is a percentage of full health and is inclusive: 100 of 1000 is exactly 10
  // percent and already counts.
  settings.bossKillHpPre = 10;
  FighterStats boss = Fighter(9, 50, 1000, ElfType::Boss);
  boss.curHp = 100;
  const auto report = Simulate(
      {.atk = {Fighter(1, 1, 100), Fighter(2, 1, 100)}, .def = {boss}, .type = CombatType::Boss},
      settings);
  ASSERT_EQ(report->roundNum(), 1);
  const auto& fights = report->GetRounds().at(0)->GetListFight();
  // The finishing blow takes exactly the 100 that remain and ends the fight at once, so neither
  // the second attacker nor the boss gets a turn. It is reported as a skill although no stunt was
  // set up, and it records no energy for its target.
  ASSERT_EQ(fights.size(), 1);
  EXPECT_EQ(fights[0]->GetDamges(), std::vector<int>{-100});
  EXPECT_TRUE(fights[0]->GetEnergy().empty());
  EXPECT_TRUE(fights[0]->GetSkill()->IsSkill());
  EXPECT_EQ(fights[0]->GetDeadUnit().size(), 1);
  EXPECT_TRUE(report->AtkIsWin());

  // Without a boss in front there is no kill check.
  const auto plain = Simulate({.atk = {Fighter(1, 1, 100)},
                               .def = {Fighter(8, 1, 100, ElfType::Monster), boss},
                               .type = CombatType::Boss},
                              settings, 3);
  // The monster is listed ahead of the weakened boss, so the first blow is an ordinary one.
  EXPECT_FALSE(plain->GetRounds().at(0)->GetListFight().at(0)->GetSkill()->IsSkill());
}

TEST(CombatHandle, AnAwakeFighterFiresItsStuntOnlyAboveAHundred) {
  struct Case {
    int gain;
    bool stuntInRoundTwo;
  };
  // The two gains sit on either side of the limit. After round one the hero holds 100, which is
  // not enough, or 101, which is.
  for (const Case c : {Case{100, false}, Case{101, true}}) {
    CombatSettings settings = Settings(2);
    settings.atkAddEnergy = c.gain;
    FighterStats hero = Fighter(1, 1, 1000);
    hero.stunt = {.id = 99};
    const auto report = Simulate({.atk = {hero},
                                  .def = {Fighter(2, 0, 1000)},
                                  .atkAwaken = {Awaken::Awake},
                                  .defendersFirst = true},
                                 settings);
    const auto& second = report->GetRounds().at(1)->GetListFight().at(0);
    EXPECT_EQ(second->GetSkill()->IsSkill(), c.stuntInRoundTwo) << c.gain;
    // At 100 the second ordinary blow adds to the first, giving 200, so energy is not capped at a
    // hundred. When the stunt fires, the record shows 101, one gain and not two.
    EXPECT_EQ(second->AtkEnergy(), c.stuntInRoundTwo ? c.gain : 2 * c.gain) << c.gain;
  }
}

TEST(CombatHandle, AnSbFighterRecordsNoEnergyAndAMissStillGivesTheTargetItsGain) {
  CombatSettings settings = Settings(1);
  settings.atkAddEnergy = 30;
  settings.hitAddEnergy = 20;
  FighterStats hero = Fighter(1, 10, 100);
  // Hit 0 against evasion 100 is 0 percent, which no roll can be below, so the miss is certain.
  hero.hit = 0;
  const auto report = Simulate({.atk = {hero},
                                .def = {Fighter(2, 0, 100)},
                                .atkAwaken = {Awaken::SB},
                                .defAwaken = {Awaken::Awake},
                                .defendersFirst = true},
                               settings);
  const auto& miss = report->GetRounds().at(0)->GetListFight().at(0);
  EXPECT_EQ(miss->GetDamges(), std::vector<int>{0});
  // The SB attacker stays at 0 although the settings offer 30 for an attack. The awake target gets
  // its 20 for being aimed at, not for losing health.
  EXPECT_EQ(miss->AtkEnergy(), 0);
  EXPECT_EQ(miss->GetEnergy(), std::vector<int>{20});
}

// The attack's energy comes only with a skill aimed at foes; a heal, or a skill of any other camp,
// gathers the heal's.
TEST(CombatHandle, OnlyASkillAimedAtFoesGathersTheAttacksEnergy) {
  struct Case {
    SkillTarget camp;
    int energy;
    int damage;
  };
  // The bare camp 2 shows that two choices are made separately: of these camps only Ours turns the
  // blow into a heal, and only Enemy earns the 30. Camp 2 therefore strikes for 20 yet gathers 7.
  const Case cases[] = {{SkillTarget::Enemy, 30, -20},
                        {SkillTarget::Ours, 7, 20},
                        {static_cast<SkillTarget>(2), 7, -20}};
  for (const Case& c : cases) {
    CombatSettings settings = Settings(1);
    settings.atkAddEnergy = 30;
    settings.appHpAddEnergy = 7;
    FighterStats hero = Fighter(1, 10, 100);
    hero.skills = {{.id = 5, .camp = c.camp}};
    const auto report = Simulate({.atk = {hero},
                                  .def = {Fighter(2, 0, 100)},
                                  .atkAwaken = {Awaken::Awake},
                                  .defendersFirst = true},
                                 settings);
    const auto& fight = report->GetRounds().at(0)->GetListFight().at(0);
    EXPECT_EQ(fight->AtkEnergy(), c.energy) << static_cast<int>(c.camp);
    EXPECT_EQ(fight->GetDamges(), std::vector<int>{c.damage}) << static_cast<int>(c.camp);
  }
}

TEST(CombatHandle, AHealReachesTheLivingOfItsOwnSideTheHealerIncluded) {
  FighterStats healer = Fighter(1, 10, 100);
  // Three targets are asked for but only two fighters live on this side; the heal takes those two
  // and neither repeats one nor spills over to the enemy.
  healer.skills = {{.id = 5, .camp = SkillTarget::Ours, .targetNum = 3}};
  const auto report =
      Simulate({.atk = {healer, Fighter(2, 0, 100)}, .def = {Fighter(3, 0, 100)}}, Settings(1));
  const auto& heal = report->GetRounds().at(0)->GetListFight().at(0);
  EXPECT_EQ(heal->GetHitUnits().size(), 2);
  EXPECT_EQ(heal->GetDamges(), (std::vector<int>{20, 20}));
  // 100 + 20 is 120, above the maxHp of 100: a heal in a fight does not stop at full health.
  EXPECT_EQ(heal->GetHitUnits()[0]->GetCurHp(), 120);
}

// Every fighter starts without energy. A healer gathers the heal's energy and so does each healed
// fighter, the healer twice over; a struck one gathers the blow's, an SB one nothing.
TEST(CombatHandle, EachHealedOrStruckFighterGathersItsOwnEnergy) {
  CombatSettings settings = Settings(1);
  settings.atkAddEnergy = 30;
  settings.hitAddEnergy = 20;
  settings.appHpAddEnergy = 7;
  // The second field sets the awaken state of the second fighter on both sides, so one case can
  // show an awake target beside an SB one.
  struct Case {
    SkillTarget camp;
    Awaken second;
    int atkEnergy;
    std::vector<int> energies;
  };
  // For a heal, the caster's own figure is 7, taken before its share as a target; that share
  // brings it to 14 in the targets' list. For a blow the caster gets 30 and each awake target 20.
  const Case cases[] = {{SkillTarget::Ours, Awaken::Awake, 7, {14, 7}},
                        {SkillTarget::Ours, Awaken::SB, 7, {14, 0}},
                        {SkillTarget::Enemy, Awaken::Awake, 30, {20, 20}},
                        {SkillTarget::Enemy, Awaken::SB, 30, {20, 0}}};
  for (const Case& c : cases) {
    FighterStats caster = Fighter(1, 10, 100);
    caster.skills = {{.id = 5, .camp = c.camp, .targetNum = 2}};
    const auto report = Simulate({.atk = {caster, Fighter(2, 0, 100)},
                                  .def = {Fighter(3, 0, 100), Fighter(4, 0, 100)},
                                  .atkAwaken = {Awaken::Awake, c.second},
                                  .defAwaken = {Awaken::Awake, c.second},
                                  .defendersFirst = true},
                                 settings);
    const auto& fight = report->GetRounds().at(0)->GetListFight().at(0);
    SCOPED_TRACE(static_cast<int>(c.camp));
    EXPECT_EQ(fight->AtkEnergy(), c.atkEnergy);
    EXPECT_EQ(fight->GetEnergy(), c.energies);
  }
}

TEST(CombatHandle, OverkillCountsWholeAndTwoFightersOfOneKindStayApart) {
  const auto report =
      Simulate({.atk = {Fighter(1, 25, 100)},
                .def = {Fighter(2, 0, 20, ElfType::Monster), Fighter(2, 0, 20, ElfType::Monster)}});
  const auto& first = report->GetRounds().at(0)->GetListFight().at(0);
  // Attack 25 strikes for 50 against 20 health, and the report keeps the full 50 instead of the 20
  // that were left.
  EXPECT_EQ(first->GetAllDamages(), -50);
  EXPECT_EQ(first->GetDeadUnit().size(), 1);
  EXPECT_EQ(report->roundNum(), 2);
  const auto& units = report->GetDefTeam()->GetUnits();
  // Both monsters carry cid 2, so the cid cannot tell which one was hit or died; the temporary id
  // must differ for each unit.
  EXPECT_NE(units[0]->GetTempSid(), units[1]->GetTempSid());
  EXPECT_TRUE(report->AtkIsWin());
  // Round and fight are counted from 0: two rounds were played, so the last has index 1.
  EXPECT_TRUE(report->IsLastFight(1, report->GetRounds()[1]->fightNums() - 1));
}

TEST(CombatHandle, TheSameSeedAndTeamsMakeTheSameReport) {
  FighterStats hero = Fighter(1, 30, 500);
  // Hit and critical chances strictly between 0 and 100 percent make the rolls matter; with sure
  // hits, different seeds would give equal damages and the last check could not hold.
  hero.hit = 60;
  hero.critical = 2500;
  FighterStats boss = Fighter(9, 40, 900, ElfType::Boss);
  boss.hit = 70;
  boss.critical = 1500;
  const ReportController::Fight fight{.atk = {hero, Fighter(2, 20, 300)}, .def = {boss}};
  const auto first = Simulate(fight, Settings(), 42);
  const auto second = Simulate(fight, Settings(), 42);
  EXPECT_EQ(Damages(*first), Damages(*second));
  EXPECT_EQ(first->AtkIsWin(), second->AtkIsWin());
  EXPECT_NE(Damages(*first), Damages(*Simulate(fight, Settings(), 43)));
}

// The fight's generator is drawn in a fixed order: each side's talk rate as its team is made,
// attackers first unless awaken lists are given, then for each ordinary blow one hit draw and, when
// it lands, one critical draw, also against a fighter without evasion.
TEST(CombatHandle, TheDrawsComeInTheirOrder) {
  struct Blow {
    int hit, evasion, critical;
  };
  FighterStats hero = Fighter(1, 10, 10000);
  hero.hit = 50;
  hero.critical = 2500;
  hero.skills = {{.id = 9, .targetNum = 2}};
  FighterStats open = Fighter(2, 10, 10000, ElfType::Monster);
  open.evasion = 0;
  open.hit = 30;
  open.critical = 4000;
  FighterStats guarded = Fighter(3, 10, 10000, ElfType::Monster);
  guarded.hit = 70;
  guarded.critical = 1000;
  // Hero on both monsters, then each monster on the hero.
  const Blow blows[] = {{50, 0, 2500}, {50, 100, 2500}, {30, 100, 4000}, {70, 100, 1000}};
  // One round gives exactly the four blows listed above, and with 10000 health nobody dies, so no
  // draw drops out. The two talk ranges differ, which reveals which side was drawn first.
  CombatSettings settings = Settings(1);
  settings.talkDown[0] = 10;
  settings.talkUp[0] = 90;
  settings.talkDown[1] = 20;
  settings.talkUp[1] = 80;
  for (const bool awakened : {false, true}) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      // A second generator with the fight's seed replays the expected draws beside the simulation.
      // One draw too many, too few or out of place shifts each value after it.
      CombatRandom draws(seed);
      const int first = draws.Range(awakened ? 20 : 10, awakened ? 80 : 90);
      const int second = draws.Range(awakened ? 10 : 20, awakened ? 90 : 80);
      std::vector<int> expected;
      for (const Blow& blow : blows) {
        // Drawn before evasion is looked at, because a blow that cannot miss still uses up its
        // roll.
        const int roll = draws.Range(0, 100);
        // Integer percentages: hit 30 against evasion 100 lands on rolls below 30. Testing evasion
        // 0 first also avoids dividing by it.
        const bool hit = blow.evasion == 0 || blow.hit * 100 / blow.evasion > roll;
        // The short circuit is part of the order under test: a miss must not draw for the
        // critical. For the hero 2500 x 100 / 5000 is 50, so rolls below 50 double the 20 to 40.
        const bool critical = hit && blow.critical * 100 / 5000 > draws.Range(0, 100);
        expected.push_back(hit ? (critical ? -40 : -20) : 0);
      }
      ReportController::Fight fight{.atk = {hero}, .def = {open, guarded}};
      if (awakened) {
        fight.atkAwaken = {Awaken::SB};
        fight.defendersFirst = true;
      }
      const auto report = Simulate(fight, settings, seed);
      EXPECT_EQ(Damages(*report), expected) << seed << (awakened ? " awakened" : "");
      // With awaken lists the defenders' rate is drawn first, from 20 to 80, so the attackers hold
      // the second value.
      EXPECT_EQ(report->GetAtkTeam()->talkRate, awakened ? second : first) << seed;
      EXPECT_EQ(report->GetDefTeam()->talkRate, awakened ? first : second) << seed;
    }
  }
}

TEST(CombatUtils, MonstersAndBossesFightOnOneSide) {
  // The unit each call returns is a temporary that lives to the end of the full expression, long
  // enough for the comparison to use it.
  const auto unit = [](ElfType side) {
    return MakeRef<CombatUnit>(Fighter(1, 1, 1, side), Awaken::SB, "x");
  };
  EXPECT_TRUE(CombatUtils::IsSameTeam(*unit(ElfType::Monster), *unit(ElfType::Boss)));
  EXPECT_TRUE(CombatUtils::IsSameTeam(*unit(ElfType::Ours), *unit(ElfType::Ours)));
  EXPECT_FALSE(CombatUtils::IsSameTeam(*unit(ElfType::Ours), *unit(ElfType::Boss)));
}

}  // namespace
}  // namespace thornvale
