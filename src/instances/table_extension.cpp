/*
 * Answers questions about an island's table row by joining it with live state: task status,
 * unlocked regions and the theme of a running duplicate. The methods are static and keep nothing
 * between calls, so an answer can change while the row stays the same. Title and Icon both go
 * through ThemeOf, and ReadTitles builds on Title.
 */
#include "instances/table_extension.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "core/game.h"
#include "core/game_app.h"
#include "instances/instance_data_module.h"
#include "player/utility.h"
#include "protos/activity_records.h"
#include "tables/Instance.h"
#include "tables/MainTask.h"
#include "tasks/main_task_module.h"
#include "tasks/task_types.h"
#include "world/regions/region_data_module.h"

namespace thornvale {
namespace {

using CConst::InstanceType;

// The theme row of the running duplicate of the island's head, if it names the island.
Ref<Instance_Theme> ThemeOf(const Instance_Data& row) {
  // The activity is looked up by the row's MainInstance as it stands, without the fallback to the
  // island's own id that TableExtension::MainInstance makes.
  const auto activity = GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfo(
      ActivityType::Duplicate, row.MainInstance);
  // No running duplicate, or one without its data, means no theme, and callers then use the row's
  // own fields.
  if (!activity || !activity->activityDataInfo) return nullptr;
  return GameApp::Resolve<IInstanceDataModule>()->GetThemeData(activity->activityDataInfo->themeId,
                                                               row.Id);
}

bool IsOfType(const Instance_Data& row, InstanceType type) {
  return row.InstanceType == static_cast<int>(type);
}

}  // namespace

bool TableExtension::IsComplete(const Instance_Data& row) {
  return GameApp::Resolve<IMainTaskModule>()->GetTaskStatus(row.FinishTask) ==
         MainTaskStatus::Completed;
}

bool TableExtension::IsMajorCity(const Instance_Data& row) {
  return IsOfType(row, InstanceType::MajorCity);
}

bool TableExtension::IsNormalInstance(const Instance_Data& row) {
  return IsOfType(row, InstanceType::NormalInstance);
}

bool TableExtension::IsRegionUnlocked(const Instance_Data& row) {
  // Region 0 means that the island waits for no region, so neither module is asked.
  if (row.Region == 0) return true;
  if (Utility::IsMajorCityScene())
    return GameApp::Resolve<IRegionDataModule>()->IsUnlockRegion(row.Region);
  return std::ranges::count(GameApp::Resolve<IUnlockTileDataModule>()->GetUnlockLTileInfo(),
                            row.Region) > 0;
}

bool TableExtension::IsDuplicateInstance(const Instance_Data& row) {
  return IsOfType(row, InstanceType::DuplicateInstance);
}

std::string TableExtension::Title(const Instance_Data& row) {
  const auto theme = ThemeOf(row);
  // The theme wins over the row. The result is a key that still has to be localized, as ReadTitles
  // does.
  return theme ? theme->Title : row.Title;
}

std::string TableExtension::Icon(const Instance_Data& row) {
  const auto theme = ThemeOf(row);
  return theme ? theme->Icon : row.Icon;
}

std::string TableExtension::ReadTitles(const std::vector<int>& instanceIds) {
  std::string titles;
  for (const int id : instanceIds) {
    const auto row = Instance_Data::Get(id);
    if (!row) continue;
    // The separator depends on text already written, not on the position, so a skipped id leaves
    // no stray comma.
    if (!titles.empty()) titles += ", ";
    titles += Game::Localize(Title(*row));
  }
  return titles;
}

int TableExtension::MainInstance(const Instance_Data& row) {
  // A row with MainInstance 10 gives 10; a row with Id 10 and MainInstance 0 is its own head and
  // gives 10 too.
  return row.MainInstance > 0 ? row.MainInstance : row.Id;
}

bool TableExtension::IsTaskWindowShowItems(const MainTask_Data& row) {
  switch (static_cast<TaskType>(row.TaskType)) {
    case TaskType::Ruin:
    case TaskType::BuildingUpgrade:
    case TaskType::CreateItem:
    case TaskType::BuildLevelUpTo:
      return true;
    default:
      return false;
  }
}

}  // namespace thornvale
