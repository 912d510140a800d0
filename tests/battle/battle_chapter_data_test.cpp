/*
 * Checks how the battle chapters' progress is stored as text in the preferences. The current level
 * lies under one key and each played level under a key of its own that ends in its id, so saving
 * one kind leaves the other alone. A missing or unreadable current level reads as -1.
 */
#include <gtest/gtest.h>

#include "battle/battle_chapter_data_module.h"
#include "engine/device/preferences.h"

namespace thornvale {
namespace {

class BattleChapterData : public testing::Test {
 protected:
  // The preferences outlive the module object, so they are emptied on both sides of each test.
  void SetUp() override { Preferences::DeleteAll(); }
  void TearDown() override { Preferences::DeleteAll(); }

  BattleChapterDataModule chapters;
};

TEST_F(BattleChapterData, TheCurrentLevelAndThePlayedLevelsAreKeptApart) {
  EXPECT_EQ(chapters.GetPersistence_CurrentChapterLevelID(), -1);
  EXPECT_FALSE(chapters.HasHistory());
  EXPECT_FALSE(chapters.HasHistory(102));

  chapters.SavePersistence_CurrentChapterLevelID(101);
  chapters.SavePersistence_CurrentChapterLevelID(102);
  chapters.SavePersistence_ChapterLevelID(102);
  EXPECT_EQ(chapters.GetPersistence_CurrentChapterLevelID(), 102);
  EXPECT_TRUE(chapters.HasHistory());
  EXPECT_EQ(chapters.GetPersistence_ChapterLevelID(102), 102);
  EXPECT_TRUE(chapters.HasHistory(102));
  // 101 was only ever the current level, and 102 has replaced it there, so it leaves no history.
  EXPECT_FALSE(chapters.HasHistory(101));
  EXPECT_EQ(BattleChapterDataModule::GetPersistence("BattleChapterDataModule_102"), "102");
}

TEST_F(BattleChapterData, AStoredTextThatIsNoLevelCountsAsNone) {
  BattleChapterDataModule::SavePersistence("BattleChapterDataModule", "soon");
  EXPECT_EQ(chapters.GetPersistence_CurrentChapterLevelID(), -1);
  EXPECT_FALSE(chapters.HasHistory());
  BattleChapterDataModule::RemovePersistence("BattleChapterDataModule");
  // Removing a key that is already gone must do no harm.
  BattleChapterDataModule::RemovePersistence("BattleChapterDataModule");
  EXPECT_EQ(BattleChapterDataModule::GetPersistence("BattleChapterDataModule"), std::nullopt);
}

}  // namespace
}  // namespace thornvale
