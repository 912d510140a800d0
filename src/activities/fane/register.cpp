/*
 * Registers the fane's data module under its interface, which the view injects, along with the
 * help view and main view.
 */
#include "activities/dart/views/grid_help_view.h"
#include "activities/fane/fane_activity_data_module.h"
#include "activities/fane/views/fane_activity_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterFane(ClassRegistry& registry) {
  registry.Add<FaneActivityDataModule, IFaneActivityDataImpl>();
  registry.Add<FaneActivityTipsView>();
  registry.Add<FaneActivityView>();
}

}  // namespace thornvale
