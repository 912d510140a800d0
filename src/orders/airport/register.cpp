/*
 * Connects the airport to the rest of the game: its data module and views go into the class
 * registry, its tap handler to `BuildingTaps` and its red mark to `BuildingRedTips`. The handler
 * and the mark both depend on the airport's unlock.
 */
#include "buildings/building_event.h"
#include "buildings/building_taps.h"
#include "buildings/red/mine_red_manager.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "net/net_manager.h"
#include "orders/airport/airport_task_data_module.h"
#include "orders/airport/views/airport_select_view.h"
#include "orders/airport/views/airport_task_view.h"
#include "orders/airport/views/airport_visit_view.h"
#include "orders/airport/views/ballon_duplicate_show_view.h"
#include "protos/duplicate.h"
#include "tables/Ground.h"
#include "world/islands/island_analytics_trigger.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

void OpenAirport(Handle<BuildingEvent> building, const Ground_tile&) {
  IslandAnalyticsTrigger::OnBuildingClick();
  // While the airport is locked the tap ends here, before anything is requested or opened, though
  // the click has been reported.
  if (!IsOpenElseTag(UnlockConst::UnlockID::AirPort, building, 300)) return;
  // Requested on each tap, ahead of opening the view.
  NetManager::Post(protos::GetBallonDuplicateInfo_C());
  OpenInTurn("BallonDuplicateShowView");
}

// The balloon's islands wait to be renewed.
int BalloonRenewal(const std::string&) {
  // A locked airport shows no mark, even if its islands wait.
  if (!UnlockUtil::IsOpen(UnlockConst::UnlockID::AirPort)) return 0;
  return Injected<BallonDuplicateDataModule>()->WaitsForRenewal() ? MineRedManager::kMarked : 0;
}

}  // namespace

void RegisterAirport(ClassRegistry& registry) {
  registry.Add<AirportTaskDataModule>();
  registry.Add<AirportTaskView>();
  registry.Add<AirportSelectView>();
  registry.Add<AirportView>();
  registry.Add<AirportVisitView>();
  registry.Add<BallonDuplicateShowView>();
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::Airport, OpenAirport,
                               BuildingTaps::Feedback::First);
  // Ties the renewal check to its red-tip key and to the function that sets up the tip.
  BuildingRedTips::Instance().Add(
      BuildingRedTips::Behaviour::Airport,
      {{BalloonRenewal, RedConst::farm_ballonduplicate, &FarmBuildingRedTip::InitBallonDuplicate}});
}

}  // namespace thornvale
