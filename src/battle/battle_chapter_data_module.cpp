/*
 * Looks up expedition rows in the Explore table and keeps level ids in the device's preferences.
 * One bare key holds the current level, and a key of its own marks each saved level. Reads of both
 * go through StoredLevel, whose -1 for "nothing" is what the two HasHistory checks rely on. The
 * player's strength is not kept here but passed on to GameDataModule.
 */
#include "battle/battle_chapter_data_module.h"

#include "core/game_data_module.h"
#include "engine/base/parse.h"
#include "engine/device/preferences.h"
#include "tables/Explore.h"

namespace thornvale {
namespace {

const std::string kKey = DatasName::BattleChapterDataModule;

// Level 12 gets the suffix "_12", which keeps it apart from the bare key of the current level.
std::string LevelKey(int id) { return kKey + "_" + std::to_string(id); }

Ref<GameDataModule> Game_() {
  return DataModuleManager::Instance().getDataModule<GameDataModule>(DatasName::GAME_DATAMODULE);
}

}  // namespace

Ref<Explore_Chapter> BattleChapterDataModule::Explore_Chapter(int levelID) {
  // The namespace is needed: inside the class the plain name finds this method, not the table
  // struct.
  return thornvale::Explore_Chapter::Get(levelID);
}

BattleChapterDataModule::Rows BattleChapterDataModule::Explore_ChaptersByChapterID(int chapterID) {
  Rows rows;
  for (const auto& row : thornvale::Explore_Chapter::All())
    if (row->chapter == chapterID) rows.push_back(row);
  return rows;
}

// The result includes the given level's own row; an unknown level gives an empty list.
BattleChapterDataModule::Rows BattleChapterDataModule::Explore_ChaptersByLevelID(int levelID) {
  const auto row = Explore_Chapter(levelID);
  return row ? Explore_ChaptersByChapterID(row->chapter) : Rows{};
}

BattleChapterDataModule::Rows BattleChapterDataModule::AllExploreChapter() {
  Rows heads;
  for (int chapter = 1;; ++chapter) {
    const Rows rows = Explore_ChaptersByChapterID(chapter);
    // The first gap ends the walk: with chapters 1, 2 and 4 in the table, two rows come back.
    if (rows.empty()) return heads;
    heads.push_back(rows.front());
  }
}

void BattleChapterDataModule::SavePersistence_CurrentChapterLevelID(int id) {
  RemovePersistence(kKey);
  SavePersistence(kKey, std::to_string(id));
}

int BattleChapterDataModule::GetPersistence_CurrentChapterLevelID() const {
  return StoredLevel(kKey);
}

bool BattleChapterDataModule::HasHistory() const {
  return GetPersistence_CurrentChapterLevelID() >= 0;
}

void BattleChapterDataModule::SavePersistence_ChapterLevelID(int id) {
  SavePersistence(LevelKey(id), std::to_string(id));
}

int BattleChapterDataModule::GetPersistence_ChapterLevelID(int id) const {
  return StoredLevel(LevelKey(id));
}

bool BattleChapterDataModule::HasHistory(int id) const {
  return GetPersistence_ChapterLevelID(id) >= 0;
}

// Saves at once, so each call writes the preferences out.
void BattleChapterDataModule::SavePersistence(const std::string& key, const std::string& value) {
  Preferences::SetString(key, value);
  Preferences::Save();
}

std::optional<std::string> BattleChapterDataModule::GetPersistence(const std::string& key) {
  if (!Preferences::HasKey(key)) return std::nullopt;
  return Preferences::GetString(key);
}

void BattleChapterDataModule::RemovePersistence(const std::string& key) {
  if (Preferences::HasKey(key)) Preferences::DeleteKey(key);
}

int BattleChapterDataModule::StoredLevel(const std::string& key) {
  const auto text = GetPersistence(key);
  if (!text) return -1;
  // Text that is no number counts as nothing stored. A stored 0 is a real level, as HasHistory
  // accepts everything from 0 up.
  return TryParseInt(*text).value_or(-1);
}

// Gives 0 when there is no GameDataModule, which a caller cannot tell from a strength of 0;
// SetPlayerStrength drops its value in that case.
int BattleChapterDataModule::PlayerStrength() const {
  const auto game = Game_();
  return game ? game->PlayerStrength() : 0;
}

void BattleChapterDataModule::SetPlayerStrength(int strength) {
  if (const auto game = Game_()) game->SetPlayerStrength(strength);
}

}  // namespace thornvale
