#include <gtest/gtest.h>

#include "battle/combat/report.h"
#include "battle/common/game_battle_battle_common.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/game_manager.h"
#include "core/event_system.h"
#include "engine/device/preferences.h"
#include "tests/ui/ui_test.h"

namespace thornvale {
namespace {

class WaveBattle : public UiTest {
 protected:
  void SetUp() override {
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
  for (const auto& [level, seconds] : {Case{1, 25 + 15 + 25}, Case{2, 50}, Case{9999, 0}})
    EXPECT_EQ(GameBattle_DataInfo::CalculateMaxTime(level), seconds) << level;
  struct Left {
    int wave;
    std::vector<int> waves;
    int seconds;
  };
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
  GameManager::Instance().CurrentLevel = 5;
  const auto data = MakeRef<GameBattle_DataInfo>();
  EXPECT_EQ(data->CurrentLevel(), 1);
  EXPECT_EQ(data->MaxTime, 65);
  EXPECT_EQ(data->RemainingTime, 65);
  EXPECT_EQ(Preferences::GetString("BattleChapterDataModule"), "1");
  EXPECT_EQ(Preferences::GetString("BattleChapterDataModule_1"), "1");

  std::vector<bool> heard;
  const auto mark = MakeRef<RefCounted>();
  EventSystem::Instance().Listen(LocalMessageType::CC_BATTLE_BACKGROUND_PAUSE,
                                 {mark.get(), [&](const EventObject& event) {
                                    heard.push_back(event.m_eventData.GetOr<bool>());
                                  }});
  data->IsPause(true);
  data->IsPause(true);
  data->IsPause(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, true, false}));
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
  for (const int fights : {3, 2}) {
    auto round = MakeRef<ReportRound>();
    for (int i = 0; i < fights; ++i)
      round->Add(MakeRef<ReportRoundFight>(nullptr, std::vector<Ref<CombatUnit>>{}, nullptr));
    report.AddRound(round);
  }
  GameBattle_BattleCommonRoundFighting fighting;
  std::vector<std::pair<int, int>> seen;
  for (int i = 0; i < 6; ++i) {
    seen.emplace_back(fighting.mReportRoundIndex, fighting.mReportRoundFightIndex);
    fighting.NextReset4Index(report);
  }
  EXPECT_EQ(seen,
            (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {0, 0}}));
}

}  // namespace
}  // namespace thornvale
