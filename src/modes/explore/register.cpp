/*
 * Connects the expeditions to the rest of the game. RegisterModesExplore adds the data module, the
 * views and the world components to the class registry, then hands over callbacks for three other
 * routes in: task kinds, taps on the explore building, and the account board's skips. The
 * file-local functions are mainly those callbacks, and they hold no state of their own.
 */
#include "buildings/building_event.h"
#include "buildings/building_taps.h"
#include "core/class_registry.h"
#include "core/constants/c_const_enums.h"
#include "modes/explore/explore_data_module.h"
#include "modes/explore/views/explore_area_view.h"
#include "modes/explore/views/explore_event_dialogs.h"
#include "modes/explore/views/explore_event_view.h"
#include "modes/explore/views/explore_fighting_view.h"
#include "modes/explore/views/explore_main_view.h"
#include "modes/explore/views/explore_receive_reward_view.h"
#include "modes/explore/views/explore_small_views.h"
#include "modes/explore/views/fly_slot_machine_grid.h"
#include "modes/explore/views/laba_battle_view_gold.h"
#include "modes/explore/views/slot_machine_grid_view.h"
#include "modes/explore/views/slot_machine_reward_fly_icon.h"
#include "modes/explore/world/explore_bg.h"
#include "navigation/skip.h"
#include "navigation/task_skips.h"
#include "tasks/handlers/task_kinds.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kExploreButton = 1000;

// Neither parameter is used, so the task kinds sharing this callback lead to the same button.
bool ToExploreButton(KindTaskHandler&, int) {
  return task_goto::ViewArrow("FeaturesView", kExploreButton);
}

bool ToExploreBuilding(KindTaskHandler&, int) {
  return task_goto::ToBuilding(static_cast<int>(CConst::BuildingIds::ExploreBuilding), false);
}

// The task type is a template argument, so each kind needs its own call and cannot come from a
// loop over values. The two expedition kinds point at the features button, the balloon kind at the
// building.
void AddExploreTaskKinds(ClassRegistry& registry) {
  const auto addOne = task_counting::AddOne;
  AddTaskKind<TaskType::ExploreStart>(registry, {.counting = addOne, .goTo = ToExploreButton});
  AddTaskKind<TaskType::ExploreCompleted>(registry, {.counting = addOne, .goTo = ToExploreButton});
  AddTaskKind<TaskType::BalloonFinished>(registry, {.counting = addOne, .goTo = ToExploreBuilding});
}

// Opening is passed as a callback instead of being called here, so TryTriggerByUnlockID decides
// whether and when it runs. The tapped tile plays no part.
void OpenExpedition(Handle<BuildingEvent> building, const Ground_tile&) {
  UnlockUtil::TryTriggerByUnlockID(
      UnlockConst::UnlockID::Search, [] { ExploreDataModule::OpenExpedition(); },
      building->model->sid);
}

// The account board's kinds of task that the expeditions are for.
constexpr int kAccountExploreTasks[] = {12, 16};

bool ToExpeditions(int) {
  return Skip::Helper()->SkipToBuilding(static_cast<int>(CConst::BuildingIds::ExploreBuilding),
                                        false);
}

}  // namespace

// Taps and skips go into singletons, not into the registry passed in, so they are not tied to that
// registry's lifetime.
void RegisterModesExplore(ClassRegistry& registry) {
  registry.Add<ExploreDataModule>();
  registry.Add<ExploreMainView>();
  registry.Add<ExploreFightingView>();
  registry.Add<ExploreAreaView>();
  registry.Add<ExploreArea>();
  registry.Add<ExploreEventView>();
  registry.Add<ExploreEventPointView>();
  registry.Add<ExploreAdsEventView>();
  registry.Add<ExploreRewardEventView>();
  registry.Add<ExploreInteractiveEventView>();
  registry.Add<ExplorePlotEventView>();
  registry.Add<RequirementEventView>();
  registry.Add<ExploreRareEventView>();
  registry.Add<ExploreFightingEventView>();
  registry.Add<ExploreTitleView>();
  registry.Add<ExploreSlotMachineTipView>();
  registry.Add<ExploreFindBoxCountdownView>();
  registry.Add<ExploreFinishedView>();
  registry.Add<ExploreOtherAreaSlotMachineView>();
  registry.Add<ExploreReceiveRewardView>();
  registry.Add<SlotMachineGridView>();
  registry.Add<SlotMachineGridSelect>();
  registry.Add<FlySlotMachineGrid>();
  registry.Add<SlotMachineRewardFlyIcon>();
  registry.Add<ExploreBgMgr>();
  registry.Add<ExploreBgLayer>();
  registry.Add<ExploreBgMove>();
  registry.Add<ExploreGraveMove>();
  registry.Add<LabaBattleView_Gold>();

  AddExploreTaskKinds(registry);
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::Explore, OpenExpedition);
  // Kinds 12 and 16 share one callback that ignores the kind, so a further kind needs only an
  // entry in the array.
  for (const int kind : kAccountExploreTasks)
    TaskSkips::Instance().Add(SkipBoard::Account, kind, ToExpeditions);
}

}  // namespace thornvale
