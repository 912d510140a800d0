/*
 * Registers the camp's data module under its interface, along with its view and row item, and
 * connects camp buildings to taps and red tips. A tap opens the view. The red tip reads the camp's
 * state as a number: 0 idle, 1 collecting, 2 completed.
 */
#include "activities/gatherer_camp/gatherer_camp_impl.h"
#include "activities/gatherer_camp/views/gatherer_camp_view.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

int GathererCampRedState(const std::string&) {
  // The 0 asks for the island on show.
  return Injected<IGathererCampModule>()->GetGathererCampState(0);
}

}  // namespace

void RegisterGathererCamp(ClassRegistry& registry) {
  registry.Add<GathererCampImpl, IGathererCampModule>();
  registry.Add<GathererCampView>();
  registry.Add<GathererTaskItem>();
  BuildingTaps::Instance().Add(
      BuildingTaps::Behaviour::GathererCamp,
      [](Handle<BuildingEvent>, const Ground_tile&) { OpenView("GathererCampView"); });
  BuildingRedTips::Instance().Add(BuildingRedTips::Behaviour::GathererCamp,
                                  {{GathererCampRedState, RedConst::gatherer_camp,
                                    &FarmBuildingRedTip::InitGathererCamp, true}});
}

}  // namespace thornvale
