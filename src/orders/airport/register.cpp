#include "core/class_registry.h"
#include "orders/airport/airport_task_data_module.h"
#include "orders/airport/views/airport_select_view.h"
#include "orders/airport/views/airport_task_view.h"
#include "orders/airport/views/airport_visit_view.h"
#include "orders/airport/views/ballon_duplicate_show_view.h"

namespace thornvale {

void RegisterAirport(ClassRegistry& registry) {
  registry.Add<AirportTaskDataModule>();
  registry.Add<AirportTaskView>();
  registry.Add<AirportSelectView>();
  registry.Add<AirportView>();
  registry.Add<AirportVisitView>();
  registry.Add<BallonDuplicateShowView>();
}

}  // namespace thornvale
