#include "activities/gatherer_camp/gatherer_camp_impl.h"
#include "activities/gatherer_camp/views/gatherer_camp_view.h"
#include "buildings/building_taps.h"
#include "core/class_registry.h"
#include "ui/ui_service.h"

namespace thornvale {

void RegisterGathererCamp(ClassRegistry& registry) {
  registry.Add<GathererCampImpl, IGathererCampModule>();
  registry.Add<GathererCampView>();
  registry.Add<GathererTaskItem>();
  BuildingTaps::Instance().Add(
      BuildingTaps::Behaviour::GathererCamp,
      [](Handle<BuildingEvent>, const Ground_tile&) { OpenView("GathererCampView"); });
}

}  // namespace thornvale
