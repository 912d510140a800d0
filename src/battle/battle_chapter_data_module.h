#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/constants/const_string.h"
#include "core/data_module_manager.h"

namespace thornvale {

struct Explore_Chapter;

// The expedition chapters by level and by number, and the chapter levels this device has played.
// The levels are kept in the device's preferences, shared by every account on it.
class BattleChapterDataModule : public DataModule {
 public:
  using Rows = std::vector<Ref<Explore_Chapter>>;

  std::string getName() const override { return DatasName::BattleChapterDataModule; }

  static Ref<Explore_Chapter> Explore_Chapter(int levelID);
  static Rows Explore_ChaptersByChapterID(int chapterID);
  static Rows Explore_ChaptersByLevelID(int levelID);
  // The first row of chapters 1, 2, 3 and on, up to the first number without one.
  static Rows AllExploreChapter();

  void SavePersistence_CurrentChapterLevelID(int id);
  int GetPersistence_CurrentChapterLevelID() const;  // -1 when none is kept.
  bool HasHistory() const;
  void SavePersistence_ChapterLevelID(int id);
  int GetPersistence_ChapterLevelID(int id) const;  // -1 when never played.
  bool HasHistory(int id) const;

  static void SavePersistence(const std::string& key, const std::string& value);
  static std::optional<std::string> GetPersistence(const std::string& key);
  static void RemovePersistence(const std::string& key);

  int PlayerStrength() const;
  void SetPlayerStrength(int strength);

 private:
  static int StoredLevel(const std::string& key);
};

}  // namespace thornvale
