/*
 * Enters the classes of the task features in the ClassRegistry and adds the wording of the
 * banner's era news. RegisterTasks is the entry point; EraNoticeWording is handed to
 * NoticeScrollDataModuleImpl as a callback and builds its text from the notice bean and the era
 * table.
 */
#include "core/class_registry.h"
#include "hud/notice/notice_scroll_data_module.h"
#include "protos/player_records.h"
#include "tables/AgeLevelUp.h"
#include "tables/BroadcastConfig.h"
#include "tasks/daily/activity_daily_task_data.h"
#include "tasks/daily/daily_task_data_module.h"
#include "tasks/daily/views/activity_daily_task_view.h"
#include "tasks/daily/views/daily_board_button.h"
#include "tasks/daily/views/daily_task_view.h"
#include "tasks/era/views/era_upgrade_view.h"
#include "tasks/era_upgrade_extensions.h"
#include "tasks/era_upgrade_impl.h"
#include "tasks/main_task_complete.h"
#include "tasks/main_task_module_impl.h"
#include "tasks/power/limit_time_power_activity.h"
#include "tasks/power/limit_time_power_icon.h"
#include "tasks/random_task_data_model.h"
#include "tasks/views/gameplay_tips.h"
#include "tasks/views/main_task_grid.h"
#include "tasks/views/main_task_view.h"
#include "tasks/views/main_task_window_view.h"

namespace thornvale {

namespace {

// The row of the banner's news of a player's new era, which holds the player's own paused.
constexpr int kEraNoticeRow = 63;

// The player's name and the era's.
std::optional<std::string> EraNoticeWording(const protos::UserBroadcastBean& bean,
                                            const BroadcastConfig_Data& row) {
  // For this row the bean's score carries the id of an AgeLevelUp_Data row. An id without a row is
  // reported through TellMissing and gives no wording at all, so no line with an empty era name is
  // built.
  const auto era = AgeLevelUp_Data::Get(static_cast<int>(bean.score));
  if (!era) {
    NoticeScrollDataModuleImpl::TellMissing(row, "ageId", bean.score);
    return std::nullopt;
  }
  return NoticeScrollDataModuleImpl::Word(row, {bean.name, EraUpgradeExtensions::GetEraName(*era)});
}

}  // namespace

void RegisterTasks(ClassRegistry& registry) {
  NoticeScrollDataModuleImpl::AddRowWording(kEraNoticeRow, EraNoticeWording, true);
  registry.Add<GameplayTips>();
  registry.Add<MainTaskView>();
  registry.Add<MainTaskGrid>();
  registry.Add<MainTaskWindowView>();
  registry.Add<MainTaskComplete>();
  registry.Add<RandomTaskDataModel>(-3);
  registry.Add<ActivityDailyTaskDataModuleImpl, IActivityDailyTaskDataModule>();
  registry.Add<ActivityDailyTaskModule>();
  registry.Add<ActivityDailyTaskView>();
  registry.Add<DailyTaskDataModule>();
  registry.Add<DailyTaskView>();
  AddDailyBoardButton();
  registry.Add<DailyTask_ItemScript>();
  registry.Add<LimitTimePowerActivityDataImpl>();
  registry.Add<LimitTimePowerActivityDataModule>();
  registry.Add<LimitTimePowerActivityWindowView>();
  registry.Add<LimitTimePowerIcon>();
  // The types after the first are interfaces that callers ask for: RandomTaskDataModel and
  // MainTaskGrid inject IMainTaskModule, while BaseTaskHandler injects the class itself.
  registry.Add<MainTaskModule, IMainTaskModule, IRunningMainTasks>(-2);
  // MainTaskGrid resolves this one by its class, not by either interface, so both ways of asking
  // are in use.
  registry.Add<EraUpgradeImpl, IEraUpgradeModule, IEraProgress>();
  registry.Add<EraUpgradeView>();
  registry.Add<EraUpgrade>();
  registry.Add<EraUpgrade2>();
}

}  // namespace thornvale
