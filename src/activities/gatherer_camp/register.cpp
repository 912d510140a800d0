#include "activities/gatherer_camp/gatherer_camp_impl.h"
#include "activities/gatherer_camp/views/gatherer_camp_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterGathererCamp(ClassRegistry& registry) {
  registry.Add<GathererCampImpl, IGathererCampModule>();
  registry.Add<GathererCampView>();
  registry.Add<GathererTaskItem>();
}

}  // namespace thornvale
