/*
 * Makes the activity's modules, views and cells known to the class registry, and ties its task
 * kinds and its calendar entry to the code that takes the player there. RegisterScura does the
 * wiring. The go-to functions above it run later, when a task of their kind is followed, and
 * report whether they led the player anywhere.
 */
#include "activities/scura/time_limit_activity_module.h"
#include "activities/scura/views/scura_activity_item.h"
#include "activities/scura/views/scura_activity_view.h"
#include "activities/scura/views/scura_reward_bar.h"
#include "activities/scura/views/scura_widgets.h"
#include "activities/scura/views/time_limit_activity_cells.h"
#include "activities/scura/views/time_limit_activity_view.h"
#include "activities/scura/views/time_limit_icon.h"
#include "activities/scura/views/time_limit_lists.h"
#include "activities/scura/views/time_limit_popups.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "services/guide/guide_service.h"
#include "social/other_farm_jump_button.h"
#include "tasks/handlers/task_kinds.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// Nothing opens, and the answer is false, while a guide is going or the activity is not running.
// Both checks come before the view is touched.
bool GoToScura(KindTaskHandler&, int) {
  if (Game::Guide()->HasGoingGuide()) return false;
  if (!GameApp::Resolve<TimeLimitActivityModule>()->IsOpen()) return false;
  OpenView("ScuraActivityView");
  return true;
}

bool GoToLibrary(KindTaskHandler&, int) { return task_goto::ViewArrow("CommonView", -2); }

// The activities' page of the HUD's slider, and an arrow at the library's button there.
bool GoToLibraryScore(KindTaskHandler&, int) {
  // The arrow is placed from the callback handed to the slider, so its own result is dropped and
  // the function answers true in any case.
  HudGiftAndActivityView::ChangedSlider(
      true, "huodong", {kNoOwner, [] { task_goto::ViewArrow("HudGiftAndActivityView", -4); }});
  return true;
}

}  // namespace

void RegisterScura(ClassRegistry& registry) {
  registry.Add<TimeLimitActivityModule>();
  registry.Add<SikulaActivityModule>();
  registry.Add<SikulaBoxNumDataModule>();
  registry.Add<ScuraActivityView>();
  registry.Add<TimeLimitActivityView>();
  registry.Add<TimeLimitActivityTipsView>();
  registry.Add<TimeLimitActivityShareView>();
  registry.Add<ScuraActivityItem>();
  registry.Add<ScuraActivityRewardBar>();
  registry.Add<TimeLimitActivityGroupPanel>();
  registry.Add<TimeLimitActivityItem>();
  registry.Add<TimeLimitActivityReceiveItem>();
  registry.Add<TimeLimitAwardEnScroll>();
  registry.Add<TimeLimitAwardItem>();
  registry.Add<TimeLimitRankEnScroll>();
  registry.Add<TimeLimitRankItem>();
  registry.Add<TimeLimitIcon>();
  registry.Add<CheckAnim>();
  registry.Add<ScuraChestShake>();
  registry.Add<TimerPointerAnim>();

  AddTaskKind<TaskType::SiKuLaTask>(registry, {.goTo = GoToScura});
  AddTaskKind<TaskType::QuenloLibrary>(registry, {.goTo = GoToLibrary});
  // Score and ranking tasks share one handler: both lead to the HUD's activities page, not
  // straight to the board.
  AddTaskKind<TaskType::ActivityQuenLibraryScore>(registry, {.goTo = GoToLibraryScore});
  AddTaskKind<TaskType::ActivityQuenLibraryRanking>(registry, {.goTo = GoToLibraryScore});
  ActivityCalenderModule::AddOpener(ActivityType::QuenloLibrary, [] {
    ActivityCalenderModule::OpenIfBuilt("ScuraActivityView");
  });
}

}  // namespace thornvale
