/*
 * Checks the battle speed's cycle and where a won boss fight's survivors gather. For the second, a
 * small fight is simulated to get a real report, from which the boss data picks out the living
 * heroes and their places.
 */
#include <gtest/gtest.h>

#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/combat/report_controller.h"

namespace thornvale {
namespace {

// The speed is shared static state, so each call builds on the one before. The steps run 1, 2, 3
// and back to 1; the refused 5 leaves 3, which is why the next step is 1.
TEST(BattleConfig, TheSpeedCyclesThroughItsStepsAndAnUnknownOneIsTheDefault) {
  EXPECT_EQ(BattleConfig::DefaultSpeed(), 3);
  EXPECT_EQ(BattleConfig::NextSpeed(), 1);
  EXPECT_EQ(BattleConfig::NextSpeed(), 2);
  EXPECT_EQ(BattleConfig::NextSpeed(), 3);
  EXPECT_EQ(BattleConfig::SetCurrentSpeed(2), 2);
  EXPECT_EQ(BattleConfig::CurrentSpeed(), 2);
  EXPECT_EQ(BattleConfig::SetCurrentSpeed(5), 3);
  EXPECT_EQ(BattleConfig::NextSpeed(), 1);
}

// A won fight whose attackers are all still standing.
Ref<Report> WonBy(int survivors) {
  ReportController::Fight fight;
  for (int i = 0; i < survivors; ++i) {
    FighterStats hero{
        .cid = 100 + i, .attack = 1000, .maxHp = 10, .curHp = 10, .hit = 100, .evasion = 100};
    hero.skills.push_back({});
    fight.atk.push_back(hero);
  }
  // With a single point of health the boss falls within the one round allowed. The heroes' ids
  // count up from 100, which the test below relies on.
  fight.def.push_back({.cid = 9, .side = ElfType::Boss, .maxHp = 1, .curHp = 1, .evasion = 100});
  CombatSettings settings;
  settings.maxRound = 1;
  return ReportController::Simulate(fight, settings, 1);
}

TEST(GameBattleBoss_DataInfo, SurvivorsGatherOnTheMiddleWinSlotsOrBetweenThem) {
  struct Case {
    int survivors;
    std::vector<float> xs;
  };
  // The row is centred on slot 2, so the first hero stands at 2 - (survivors - 1) / 2: four start
  // at 0.5, halfway between two slots.
  const Case cases[] = {{1, {2}},
                        {2, {1.5f, 2.5f}},
                        {3, {1, 2, 3}},
                        {4, {0.5f, 1.5f, 2.5f, 3.5f}},
                        {5, {0, 1, 2, 3, 4}}};
  for (const Case& c : cases) {
    auto data = MakeRef<GameBattleBoss_DataInfo>();
    // Each slot's x is its index, so the expected numbers read as places in the row.
    data->TeamWinPos = {Vec3(0), Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0), Vec3(4, 0, 0)};
    data->report = WonBy(c.survivors);
    ASSERT_TRUE(data->report->AtkIsWin());
    for (int i = 0; i < c.survivors; ++i)
      EXPECT_FLOAT_EQ(data->GetWinPos(100 + i).x, c.xs[i])
          << c.survivors << " survivors, hero " << i;
  }
}

}  // namespace
}  // namespace thornvale
