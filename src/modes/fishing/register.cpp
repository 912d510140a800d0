/*
 * Connects the fishing mode to the rest of the game by registering its data modules, views and
 * list items, adding its HUD button, and telling the task system where fishing tasks lead.
 * RegisterModesFishing is the single entry point. The two helpers above it are handed over as
 * callbacks and run later, when a player follows a task: one moves to the fish on the beach, the
 * other opens the fishing view.
 */
#include "activities/ranking/ranking_center_module.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "guide/arrow_helper.h"
#include "hud/hud_layer_buttons.h"
#include "modes/fishing/fishing_data_module_imp.h"
#include "modes/fishing/fishing_gift_new_data_module.h"
#include "modes/fishing/fishing_service.h"
#include "modes/fishing/views/features_fishing_btn.h"
#include "modes/fishing/views/fishing_atlas_view.h"
#include "modes/fishing/views/fishing_gift_new_view.h"
#include "modes/fishing/views/fishing_item_slider_view.h"
#include "modes/fishing/views/fishing_qte.h"
#include "modes/fishing/views/fishing_rank_view.h"
#include "modes/fishing/views/fishing_result_views.h"
#include "modes/fishing/views/fishing_setting_lists.h"
#include "modes/fishing/views/fishing_setting_view.h"
#include "modes/fishing/views/fishing_switch_view.h"
#include "modes/fishing/views/fishing_view.h"
#include "navigation/skip_moves.h"
#include "navigation/task_skips.h"
#include "tasks/handlers/task_kinds.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "world/beach/fish_group_controller.h"

namespace thornvale {
namespace {

// To the shoal of fish on the beach; false while there is none.
bool GoToFishGroup(KindTaskHandler&, int) {
  const Handle<Node> fish = FishGroupController::Instance().GetFishGroupGo();
  // The handle is empty while no shoal exists, so this check must come before its position is
  // read.
  if (!fish) return false;
  skip_moves::GlideAndPoint(fish->Position(),
                            ArrowSetting::DelayedTimeSetting(task_goto::kArrowSeconds));
  return true;
}

// The Scura board's kind of task that fishing is for.
constexpr int kScuraFishingTask = 21;

// Always true: the tip says when the fishing activity does not run.
bool ToFishing(int) {
  // The same check and the same tip as behind the HUD button, so both ways into fishing answer
  // alike when the activity is not running.
  if (Injected<IRankingCenterModule>()->IsFishingActivityStarting()) {
    OpenView("FishingView");
  } else {
    Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  }
  return true;
}

}  // namespace

void RegisterModesFishing(ClassRegistry& registry) {
  // Registered under both interfaces as well: the views ask for the module as IFishingDataModule,
  // and the login popups know it as IEnterGamePopupDataImpl.
  registry.Add<FishingDataModuleImp, IFishingDataModule, IEnterGamePopupDataImpl>();
  registry.Add<FishingService>();
  registry.Add<FishingGiftNewDataModule>();
  registry.Add<FishingView>();
  registry.Add<FeaturesFishingBtn>();
  // The class has to be registered as well as named here, since the gate and the initializer are
  // both built from FeaturesFishingBtn. Its Initialize ignores the id it is given, so the variant
  // without an id fits.
  HudLayerButtons::Add({.rank = 10,
                        .button = "FishingBtn",
                        .gate = HudLayerButtons::OpensShowBtn<FeaturesFishingBtn>,
                        .initialize = HudLayerButtons::InitializesWithNoId<FeaturesFishingBtn>,
                        .setUpOnlyWhenTakenAtHome = true});
  registry.Add<FishingResultTenView>();
  registry.Add<FishingResultOneView>();
  registry.Add<FishingSettingView>();
  registry.Add<FishingSettingItemEnScroll>();
  registry.Add<FishingSettingItem>();
  registry.Add<FishingSettingBaitPathItemEnScroll>();
  registry.Add<FishingSettingBaitPathItem>();
  registry.Add<FishingSettingCreelPathItemEnScroll>();
  registry.Add<FishingSettingCreelPathItem>();
  registry.Add<RodInfoItem>();
  registry.Add<FishingSwitchView>();
  registry.Add<FishingSwitchItem>();
  registry.Add<FishingAtlasView>();
  registry.Add<FishingItemSliderView>();
  registry.Add<FishingQTE>();
  registry.Add<FishingScore>();
  registry.Add<FishingGiftNewView>();
  registry.Add<FishingRankView>();
  registry.Add<FishingRankItemEnScroll>();
  registry.Add<FishingRankItem>();

  // These three kinds of task differ in type but share one destination, the shoal on the beach.
  AddTaskKind<TaskType::ActivityFishType>(registry, {.goTo = GoToFishGroup});
  AddTaskKind<TaskType::ActivityFishCount>(registry, {.goTo = GoToFishGroup});
  AddTaskKind<TaskType::ActivityFishByOne>(registry, {.goTo = GoToFishGroup});
  // Unlike the task kinds above, this entry is found by board and number, and it leads to the
  // fishing view instead of the beach.
  TaskSkips::Instance().Add(SkipBoard::Scura, kScuraFishingTask, ToFishing);
}

}  // namespace thornvale
