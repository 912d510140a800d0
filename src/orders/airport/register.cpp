#include "core/class_registry.h"
#include "orders/airport/airport_task_data_module.h"
#include "orders/airport/views/airport_task_view.h"

namespace thornvale {

void RegisterAirport(ClassRegistry& registry) {
  registry.Add<AirportTaskDataModule>();
  registry.Add<AirportTaskView>();
}

}  // namespace thornvale
