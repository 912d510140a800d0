/*
 * Judges grid records of the board and builds the texts of their orders. The record checks compare
 * state, order key, target and progress, and keep nothing between calls. For a text, the row's
 * TaskType picks a kind, whose TextRule decides which arguments the localized key gets and where
 * the target's name comes from.
 */
#include "activities/scura/scura_utility.h"

#include "activities/limit_time_activity.h"
#include "activities/ranking/ranking_center_module.h"
#include "activities/scura/scura_pass.h"
#include "core/container.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/activity_records.h"
#include "tables/Item.h"
#include "tables/KillTime.h"
#include "tables/TActivityQuenloLibrary.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kDuplicateKind = 26;
constexpr int kDuplicateKind2 = 50;
constexpr int kRankingKind = 33;
constexpr int kPassKind = 53;
constexpr int kMonsterKind = 12;
constexpr auto kDuplicate = 2;

std::string ActivityName(int type) {
  const std::string key = Injected<ILimitTimeActivityImp>()->GetActivityNameKey(type);
  return key.empty() ? "" : Game::Localize(key);
}

std::string PassName() {
  const std::string key = ScuraPass::NameKey();
  return key.empty() ? "" : Game::Localize(key);
}

// Takes the first entry that is a number and has a name key. With "x|7|9", "x" is skipped as no
// number, 7 is skipped if it has no key, and then 9 gives the name.
std::string FirstActivityName(const std::string& types) {
  for (const std::string& part : engine::Split(types, '|')) {
    const auto type = engine::TryParseInt(part);
    if (!type) continue;
    const std::string key = Injected<ILimitTimeActivityImp>()->GetActivityNameKey(*type);
    if (!key.empty()) return Game::Localize(key);
  }
  return "";
}

std::string ActivityTargetName(const TActivityQuenloLibrary_TaskTypeConfig& kind) {
  switch (kind.TaskType) {
    case kDuplicateKind:
    case kDuplicateKind2:
      return ActivityName(kDuplicate);
    // The ranking's activity changes by day, so the name is looked up at each call; -1 means there
    // is none today and gives an empty name.
    case kRankingKind: {
      const int today = static_cast<int>(Injected<IRankingCenterModule>()->GetTodayActivityType());
      return today == -1 ? "" : ActivityName(today);
    }
    case kPassKind:
      return PassName();
    default:
      return FirstActivityName(kind.ActivityType);
  }
}

// TargetId is a key into one of two tables, and only the row's TaskType tells which: a monster of
// KillTime or an item.
std::string ThingName(const TActivityQuenloLibrary_Data& row) {
  if (row.TaskType == kMonsterKind) {
    const auto monster = KillTime_Level::Get(row.TargetId);
    return monster ? Game::Localize(monster->Name) : "";
  }
  const auto item = Item_items::Get(row.TargetId);
  return item ? Game::Localize(item->name) : "";
}

}  // namespace

bool ScuraUtility::Is(const protos::QuenloLibraryTaskBean& bean, GridState state) {
  return bean.gridState == static_cast<int>(state);
}

bool ScuraUtility::IsReceive(const protos::QuenloLibraryTaskBean& bean) {
  return Is(bean, GridState::RECEIVE) && bean.currentNumber >= bean.completeNumber;
}

bool ScuraUtility::IsComplete(const protos::QuenloLibraryTaskBean& bean) {
  return Is(bean, GridState::DISCARD);
}

bool ScuraUtility::IsUpdate(const protos::QuenloLibraryTaskBean& bean,
                            const protos::QuenloLibraryTaskBean& other) {
  // Another state, order or target always counts. Progress alone counts only while the known
  // record is short of its target: 3 of 10 to 5 of 10 does, 10 of 10 to 12 of 10 does not.
  if (bean.gridState != other.gridState || bean.primaryKey != other.primaryKey ||
      bean.completeNumber != other.completeNumber)
    return true;
  return bean.currentNumber < bean.completeNumber && bean.currentNumber < other.currentNumber;
}

bool ScuraUtility::IsSame(const protos::QuenloLibraryTaskBean& bean,
                          const protos::QuenloLibraryTaskBean& other) {
  // Unlike IsUpdate, progress past the target still counts here, so 10 of 10 to 12 of 10 is a
  // later step. Equal or lower progress is not.
  return bean.gridState == other.gridState && bean.primaryKey == other.primaryKey &&
         bean.completeNumber == other.completeNumber && bean.currentNumber < other.currentNumber;
}

std::string ScuraUtility::GetDescText(const protos::QuenloLibraryTaskBean& bean,
                                      const TActivityQuenloLibrary_Data& row) {
  const auto kind = TActivityQuenloLibrary_TaskTypeConfig::Get(row.TaskType);
  if (!kind) return " ";
  const std::string& key = row.TaskTxT;
  switch (kind->TextRule) {
    case 0:
      return Game::Localize(key);
    case 1:
      return Game::Localize(key, GetNameText(row), bean.completeNumber);
    case 2:
      return Game::Localize(key, bean.completeNumber);
    case 3:
      return Game::Localize(key, bean.completeNumber, GetNameText(row));
    // The fallback text is used only when the name is empty and the kind has a DefaultKey. Without
    // that key the row's own text is shown with the empty name.
    case 4: {
      const std::string name = GetNameText(row);
      if (!name.empty() || kind->DefaultKey.empty()) return Game::Localize(key, name);
      return Game::Localize(kind->DefaultKey);
    }
    default:
      return " ";
  }
}

std::string ScuraUtility::GetNameText(const TActivityQuenloLibrary_Data& row) {
  const auto kind = TActivityQuenloLibrary_TaskTypeConfig::Get(row.TaskType);
  if (!kind) return "";
  // Rules 3 and 4 name an activity through the kind, rule 1 names a thing through the row. The
  // other rules have no name, and GetDescText passes none for them.
  if (kind->TextRule == 3 || kind->TextRule == 4) return ActivityTargetName(*kind);
  if (kind->TextRule == 1) return ThingName(row);
  return "";
}

}  // namespace thornvale
