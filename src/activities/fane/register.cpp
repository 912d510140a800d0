#include "activities/dart/views/grid_help_view.h"
#include "activities/fane/fane_activity_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterFane(ClassRegistry& registry) {
  registry.Add<FaneActivityDataModule, IFaneActivityDataImpl>();
  registry.Add<FaneActivityTipsView>();
}

}  // namespace thornvale
