#include "activities/deza/deza_activity_module.h"
#include "activities/deza/views/deza_activity_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterDeza(ClassRegistry& registry) {
  registry.Add<DeZaActivityModule>();
  registry.Add<DeZaActivityInitModule>();
  registry.Add<DeZaActivityView>();
  registry.Add<DeZaActivityItem>();
  registry.Add<DeZaTipsView>();
}

}  // namespace thornvale
