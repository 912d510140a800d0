#include "activities/dart/dart_activity_data_module.h"
#include "activities/dart/views/dart_activity_view.h"
#include "activities/dart/views/grid_activity_btn.h"
#include "activities/dart/views/grid_help_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterDart(ClassRegistry& registry) {
  registry.Add<DartActivityUpdateModule>();
  registry.Add<DartActivityDataModule, IDartActivityDataImpl>();
  registry.Add<DartActivityView>();
  registry.Add<DartActivityTipsView>();
  registry.Add<DartActivityBtn>();
  registry.Add<FaneActivityBtn>();
}

}  // namespace thornvale
